// Divides the pages that hold words into page groups and starts the typed
// lists the rendering and the site pages read (worklists/word_lists.h):
// their catalog and the pages of each group. The lists themselves are
// written by words/page_lists.h and words/word_id_lists.h.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "files/program_folder.h"
#include "run/run.h"
#include "words/word_store.h"
#include "worklists/word_lists.h"

struct PageGroups {
  using Groups = std::vector<std::vector<std::string>>;
  Groups groups;
  // The group (from 1) of each page; 0 for a page in none.
  std::vector<std::size_t> group_of_page;
};

// Groups of `group_size` pages (`input_count` when no size was chosen), each
// closed early before its key-word index or search page would pass
// `max_group_bytes` (words/page_grouping.h); sets
// `group_count` and writes the list of the grouped pages.
PageGroups form_page_groups(Run& run, ProgramFolder& folder, const WordStore& store);

// The catalog of the lists, the pages of each group and the lists' work
// folder; before any list is written.
void start_word_lists(WordLists& lists, const WordStore& store, const PageGroups& formed);
