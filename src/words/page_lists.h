// The lists by page (WordLists::by_page): every page's occurrences in
// document order, each with the next page that holds its word and the number
// of the word's last occurrence on the page.
#pragma once

#include "words/word_store.h"
#include "worklists/word_lists.h"

void write_page_lists(WordLists& lists, WordStore& store);
