// Occurrence numbers in document order. The numbers count a word's records
// in the order of the list sorted by word: by page and line, and within a
// line by the cased word's quoted field, then by position. So a record's
// number is the count of its word's records on earlier lines plus its rank
// among them on its own line.
#pragma once

#include <cstdint>
#include <vector>

#include "words/word_store.h"
#include "words/word_table.h"
#include "worklists/word_occurrences.h"

class LineNumbering {
 public:
  // Numbers the records of one line (in position order) into `numbers`, one
  // per record, and counts them. Each LineNumbering numbers one pass over
  // the occurrences; `words` is only read, so passes may run side by side.
  void number(const WordTable& words, const std::vector<FoundWord>& line,
              std::vector<std::uint32_t>& numbers);

  // Numbers a long line record by record, in position order, from the counts
  // of its cased words: the numbers are those number() gives.
  void start_long_line(const WordTable& words, const LongLine& line);
  std::uint32_t number_in_long_line(const FoundWord& found) { return ++next_[found.word]; }

 private:
  std::vector<std::uint32_t> order_;
  // Per cased word of the long line: the number its next record follows.
  std::vector<std::uint32_t> next_;
  // Per lower-cased word: its records numbered so far.
  std::vector<std::uint32_t> numbered_;
};
