// One record of a group's occurrence list in the words the renderer places:
// the names looked up in the word catalog, the numbers as they stand.
#pragma once

#include <string_view>

#include "worklists/word_catalog.h"
#include "worklists/word_list_records.h"

struct OccurrenceRecord {
  std::string_view page;
  long long line = 0;  // 1-based line number in the page
  long long pos = 0;   // 1-based byte column of the word's first byte
  std::string_view word;
  std::string_view id;
  long long number = 0;  // occurrence number of the word, from 1
  std::string_view next_page;  // empty when no later page holds the word
  long long last_on_page = 0;
};

OccurrenceRecord occurrence_of(const PageOrderRecord& record, const WordCatalog& catalog);
