// What the word extraction hands to the word lists and page groups: the
// pages, the distinct words and every occurrence in document order. The
// occurrences are held within the run's budget and spilled to the work
// folder `spill_folder_name` beyond it; the folder goes with the store. A
// line is numbered in memory when it holds at most `long_line_records`
// records; a longer one is numbered as it streams past, from the counts of
// its cased words (`long_lines`), so no line is ever held whole.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sort/record_spill.h"
#include "words/word_table.h"
#include "worklists/word_occurrences.h"
#include "worklists/work_names.h"

// A line of more than `long_line_records` records: its cased words with their
// records on it, the variants of one lower-cased word together, each in the
// order of its quoted field.
struct LongLine {
  std::uint32_t page = 0;
  std::uint32_t line = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> counts;  // cased word, records
};

struct WordStore {
  WordStore(ProgramFolder& folder, std::size_t budget_bytes)
      : spill(folder, spill_folder_name),
        budget(budget_bytes),
        long_line_records(std::max<std::size_t>(1, budget_bytes / 64)),
        found(spill, budget_bytes) {}

  SpillFiles spill;
  std::size_t budget;
  std::size_t long_line_records;
  // The prepared pages as listed; a page's number is its index here.
  std::vector<std::string> pages;
  // By page: whether its body is plain text (worklists/prepared_lines.h).
  std::vector<bool> plain_bodies;
  // The pages that hold at least one occurrence, ascending.
  std::vector<std::uint32_t> pages_with_words;
  WordTable words;
  RecordSpool<FoundWord> found;
  // The long lines in document order.
  std::vector<LongLine> long_lines;
};
