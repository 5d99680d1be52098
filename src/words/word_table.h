// The distinct words of a run: each cased word as cut, its lower-cased form,
// and per lower-cased word its record count, the pages that hold it and its
// word id. Memory grows with the distinct words and their pages, never with
// the occurrences within a page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "words/word_index.h"

class WordTable {
 public:
  // What is counted per lower-cased word; one cache line each, as every
  // record reaches one at random.
  struct alignas(64) Lower {
    std::uint64_t records = 0;
    std::vector<std::uint32_t> pages;  // ascending
    // Per page of `pages`: the word's records on it and the pages before it.
    std::vector<std::uint32_t> records_through;
    std::uint32_t rank = 0;          // place in word-id order
    std::uint32_t next_page_at = 0;  // where the next-page search stands
  };

  // Counts one record of `word` on `page` (pages come in ascending order);
  // returns the word's index. A word whose lower-cased form holds "&nbsp;"
  // is no record: returns nothing and counts nothing.
  bool add(std::string_view word, std::uint32_t page, std::uint32_t& index);

  // Gives each lower-cased word its id: "id" + the number of records of the
  // words before it, where the words stand in the order of their quoted
  // fields (as the list sorted by word gives them).
  void give_ids();

  const std::string& word(std::uint32_t index) const { return cased_[index]; }
  std::uint32_t cased_words() const { return static_cast<std::uint32_t>(cased_.size()); }
  // The distinct words (lower-cased) and their records, all counted.
  std::size_t distinct_words() const { return lower_.size(); }
  std::uint64_t all_records() const {
    std::uint64_t total = 0;
    for (const Lower& lower : lower_) total += lower.records;
    return total;
  }
  Lower& lower_of(std::uint32_t index) { return lower_[lower_of_[index]]; }
  const Lower& lower_of(std::uint32_t index) const { return lower_[lower_of_[index]]; }
  // The word id of the cased word's lower-cased form.
  const std::string& id_of(std::uint32_t index) const { return ids_[lower_of_[index]]; }
  std::uint32_t lower_index(std::uint32_t index) const { return lower_of_[index]; }

 private:
  std::uint32_t lower_index_of(const std::string& lw);

  std::vector<std::string> cased_;
  std::vector<std::uint32_t> lower_of_;
  WordIndex cased_index_;
  std::vector<Lower> lower_;
  // The text and word id of each lower-cased word, beside lower_.
  std::vector<std::string> lower_texts_;
  std::vector<std::string> ids_;
  WordIndex lower_index_;
};

// Whether the quoted field "a" sorts before "b" in byte order: where one word
// begins the other, its closing quote meets the other's next byte.
bool quoted_before(std::string_view a, std::string_view b);
