// Divides the pages that hold words into page groups and writes the typed
// lists the rendering and the site pages read (worklists/word_lists.h).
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

// Groups of `group_size` pages (`input_count` when no size was chosen); sets
// `group_count` and writes the list of the grouped pages.
PageGroups form_page_groups(Run& run, ProgramFolder& folder, const WordStore& store);

// The catalog of the lists, the pages of each group and the lists' work
// folder; before any list is written.
void start_word_lists(WordLists& lists, const WordStore& store, const PageGroups& formed);
// The list by page of every page that holds words.
void write_page_lists(WordLists& lists, WordStore& store);
// The lists by word of every group and the run's words with their groups.
// Of the store it only reads the table and the occurrences (its spill folder
// takes the sort's runs), so it may run beside write_page_lists.
void write_word_lists(WordLists& lists, WordStore& store, const PageGroups& formed);
