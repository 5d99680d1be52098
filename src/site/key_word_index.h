// The key-word index page "i_" + group + ".htm": every word of the group's
// pages once per page that holds it, in word-id order, with its count and
// links to the page, the search page, the index page, the content list and a
// web search narrowed to the site address.
//
// The page is written in two steps with the content list written between
// them: the head, then the entries read from the group's list by word
// (WordLists::by_word).
#pragma once

#include <string>

#include "files/clock.h"
#include "files/line_file.h"
#include "html/flow_blocks.h"
#include "run/run.h"
#include "worklists/word_lists.h"

std::string key_word_index_name(int group);

// Page head, promotional block, info block with date and time, "<br><br>".
// The page's `blocks` go on in the entries.
void write_key_word_index_head(LineWriter& out, const Run& run, const Clock& clock,
                               FlowBlocks& blocks);

// The content link, one entry per word and page, "</body>"
// and "</html>". `entry_counter` counts the in-loop entries across the whole
// run; the promotional block follows every 101st.
void write_key_word_index_entries(LineWriter& out, const Run& run, const WordLists& lists,
                                  int group, int& entry_counter, FlowBlocks& blocks);
