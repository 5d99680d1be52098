// One record of a group's occurrence list (next_page_list_name): page, line,
// pos, word, id, n, next page and the number of the word's last occurrence on
// the page, each in double quotes. The records stand in document order, so
// each page's records are contiguous.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct OccurrenceRecord {
  std::string_view page;
  long long line = 0;  // 1-based line number in the page
  long long pos = 0;   // 1-based byte column of the word's first byte
  std::string_view word;
  std::string_view id;
  long long number = 0;  // occurrence number of the word, from 1
  std::string_view next_page;
  long long last_on_page = 0;  // 0 when the record does not say
};

// Reads the records of a list line by line; the views stay valid until the
// next call.
class OccurrenceParser {
 public:
  // False for a line that is no record (fewer than six fields or no page);
  // the list is read past such lines. A missing next-page field reads empty,
  // a missing last number 0.
  bool parse(const std::string& line, OccurrenceRecord& record);

 private:
  std::vector<std::string_view> fields_;
};

// Name of the occurrence list of group `group`.
std::string occurrence_list_name(int group);
