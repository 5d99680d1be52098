// Counts the records of each cased word on the line being added; a line that
// ends with more than the store's `long_line_records` records leaves its
// counts in the store's `long_lines`, so that the numbering can take it as it
// streams past instead of holding it whole.
#pragma once

#include <cstdint>
#include <vector>

#include "words/word_store.h"

class LineCounts {
 public:
  explicit LineCounts(WordStore& store) : store_(store) {}

  // Takes the records in document order.
  void add(const FoundWord& found);
  // Ends the last line.
  void finish() { end_line(); }

 private:
  void end_line();

  WordStore& store_;
  std::uint32_t page_ = 0;
  std::uint32_t line_ = 0;
  std::size_t records_ = 0;
  // Per cased word: its records on the line; `on_line_` the words counted.
  std::vector<std::uint32_t> counts_;
  std::vector<std::uint32_t> on_line_;
};
