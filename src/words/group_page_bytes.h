// What a page adds to its group's key-word index page and search page, in
// bytes, counted from its occurrences before either page is written, so that
// a group can close before its pages grow too big for a browser.
//
// The count is never below what the pages get: for the search page each
// occurrence's linked word, each text line's break, head word and footer
// with its web searches (the phrase as long as the line's, or for a line of
// more than 28 words 28 times its longest word; URL bytes encoded), and its
// share of the block breaks; for the key-word index each word of the page
// with its links, its share of the block breaks and of the repeated
// promotional block. Occurrence numbers are counted as they come, counts and
// group numbers at the widest they can be in the run. Each group page also
// counts a fixed head.
#pragma once

#include <cstdint>
#include <vector>

#include "run/run.h"
#include "words/word_store.h"

struct GroupPageBytes {
  std::uint64_t key_word_index = 0;
  std::uint64_t search = 0;

  GroupPageBytes& operator+=(const GroupPageBytes& other) {
    key_word_index += other.key_word_index;
    search += other.search;
    return *this;
  }
};

// The head of every group page, counted once per group.
GroupPageBytes group_page_head_bytes();

// By page number, what each page adds to its group's pages; one pass over the
// occurrences.
std::vector<GroupPageBytes> bytes_per_page(const Run& run, const WordStore& store);
