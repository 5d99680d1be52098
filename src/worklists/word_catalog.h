// The names the typed word lists number: the run's pages and its cased words
// with their word ids. It grows with the pages and the distinct words, never
// with the occurrences, so it is held in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WordCatalog {
  // Page names by page number (their place in the page listing).
  std::vector<std::string> pages;
  // By page number: whether the page's body is plain text (no markup of the
  // text's own), so that it can be cut into blocks.
  std::vector<bool> plain_bodies;
  // Cased words by word number, and the word id of each one's lower-cased form.
  std::vector<std::string> words;
  std::vector<std::string> ids;
};
