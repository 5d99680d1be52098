// What the word extraction hands to the word lists and page groups: the
// pages, the distinct words and every occurrence in document order. The
// occurrences are held within the run's budget and spilled to the work
// folder `spill_folder_name` beyond it; the folder goes with the store.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "sort/record_spill.h"
#include "words/word_table.h"
#include "worklists/word_occurrences.h"
#include "worklists/work_names.h"

struct WordStore {
  WordStore(ProgramFolder& folder, std::size_t budget_bytes)
      : spill(folder, spill_folder_name), budget(budget_bytes), found(spill, budget_bytes) {}

  SpillFiles spill;
  std::size_t budget;
  // The prepared pages as listed; a page's number is its index here.
  std::vector<std::string> pages;
  // By page: whether its body is plain text (worklists/prepared_lines.h).
  std::vector<bool> plain_bodies;
  // The pages that hold at least one occurrence, ascending.
  std::vector<std::uint32_t> pages_with_words;
  WordTable words;
  RecordSpool<FoundWord> found;
};
