// The records of the typed word lists the word phases leave for the rendering
// and the site pages (worklists/word_lists.h). Numbers stand for names: pages
// and cased words are numbered as in the word catalog; line, position and
// occurrence numbers count from 1.
#pragma once

#include <cstdint>
#include <limits>

// Stands for "no page" where a record names a page.
inline constexpr std::uint32_t no_page = std::numeric_limits<std::uint32_t>::max();

// A group's occurrences in document order: page, line, then position.
struct PageOrderRecord {
  std::uint32_t page = 0;
  std::uint32_t line = 0;
  std::uint32_t pos = 0;  // byte column of the word's first byte
  std::uint32_t word = 0;
  std::uint32_t number = 0;  // occurrence number of the word
  // The next page that holds the word (no_page when none), and the number
  // of the word's last occurrence on this page.
  std::uint32_t next_page = no_page;
  std::uint32_t last_on_page = 0;
};

// A group's words by word id, each word's records on one page taken
// together: the page in reading order, the cased word and occurrence number
// of its first record there, and how many records it holds.
struct PageRunRecord {
  std::uint32_t word = 0;
  std::uint32_t page = 0;
  std::uint32_t number = 0;
  std::uint32_t records = 0;
};

// The run's words by word id, then group: each word's records in one group
// taken together, with the cased word of its first record there.
struct WordGroupRecord {
  std::uint32_t word = 0;
  std::uint32_t group = 0;  // from 1
  std::uint32_t records = 0;
};
