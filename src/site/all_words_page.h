// The index page "index.htm" from the run's words by word id with their
// groups (WordLists::word_groups): every word once, in word-id order, with
// one link line per group that holds it, showing the group and the word's
// count there; the last link line of the page shows no count. Returns the
// number of word occurrences the list counts.
#pragma once

#include "files/clock.h"
#include "run/run.h"
#include "worklists/word_lists.h"

long long write_all_words_page(const Run& run, const WordLists& lists, const Clock& clock);
