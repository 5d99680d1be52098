// The lists by word id: per group its words with their pages
// (WordLists::by_word), and the run's words with their count per group
// (WordLists::word_groups), from the occurrences sorted by group and word id
// within the store's memory budget.
#pragma once

#include "words/page_groups.h"
#include "words/word_store.h"
#include "worklists/word_lists.h"

// Of the store it only reads the table and the occurrences (its spill folder
// takes the sort's runs), so it may run beside write_page_lists.
void write_word_lists(WordLists& lists, WordStore& store, const PageGroups& formed);
