// The search page "s_" + group + ".htm": the group's words in reading order
// from the lists of its pages (WordLists::by_page), one body line per text
// line (a run of records with equal line numbers), every occurrence a span with id
// word id + "_" + occurrence number around a link to the key-word index page;
// under every text line a footer of links and web searches for its words.
#pragma once

#include <string>

#include "run/run.h"
#include "site/split_mix.h"
#include "worklists/word_lists.h"

std::string search_page_name(int group);

// `random` supplies the phrases of lines of 29 or more words; it goes on
// from page to page.
void write_search_page(const Run& run, const WordLists& lists, SplitMix64& random, int group);
