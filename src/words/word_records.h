// The rules that turn the raw word records into ordered word lists: the
// sort record of a word, word ids and occurrence numbers. Record fields are
// those of the quoted records (quotes removed, blank padding kept).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// From a raw word record (word, page, line, pos, word) to the record sorted
// by word: lw, page, line, word, pos, word, with lw the lower-cased word.
// Returns false, writing nothing, for a record with fewer fields or whose
// word holds "&nbsp;" in any case.
bool to_sort_record(const std::vector<std::string_view>& raw, std::string& out);

// Gives ids to the records of the list sorted by word, in order: a record
// takes the id of the record before it when their lower-cased words are
// equal, otherwise "id" + its own index (from 0) in 8 digits.
class WordIdNumbering {
 public:
  const std::string& next(std::string_view lw);

 private:
  long long index_ = -1;
  std::string last_lw_;
  std::string id_;
};

// Numbers the occurrences of the records of the list grouped by id, in
// order: 1 for the first record of an id, one more for each further record.
class OccurrenceNumbering {
 public:
  long long next(std::string_view id);

 private:
  std::string last_id_;
  long long n_ = 0;
};

// Whether a record with this page and id names a page occurrence of a word
// (page names are lower case).
bool is_page_occurrence(std::string_view page, std::string_view id);
