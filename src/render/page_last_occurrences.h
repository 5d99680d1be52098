// For each word on the page being rendered: the occurrence number of its
// last occurrence on that page. A word's occurrence numbers run page by page
// in page order, so its occurrences on one page are numbered consecutively
// and the largest of them is the last one there.
//
// The numbers are gathered by a second reader that runs one page ahead of
// the renderer through the same occurrence list: the list is read twice in
// all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "files/line_file.h"
#include "render/occurrence_record.h"

class PageLastOccurrences {
 public:
  PageLastOccurrences(const ProgramFolder& folder, std::string_view list_file);

  // Reads the run of records of `page` that comes next in the list. Call it
  // at the first record of each page run, in list order.
  void load(std::string_view page);

  // 0 when the word has no record in the loaded run.
  long long last_on_page(std::string_view id) const;

 private:
  bool next_record();

  LineReader reader_;
  OccurrenceParser parser_;
  std::string line_;
  OccurrenceRecord record_;
  bool has_record_ = false;
  // Per word: the page load that last saw it and its number there. Entries
  // outlive their page, so that words met again take no new allocation;
  // memory holds the distinct words of the group.
  struct Last {
    long long load = 0;
    long long number = 0;
  };
  // Ids of the usual form "id" + digits are found by their number; any other
  // id by its text.
  Last& entry(std::string_view id);
  const Last* find(std::string_view id) const;
  std::unordered_map<std::uint64_t, Last> by_number_;
  std::unordered_map<std::string, Last> by_text_;
  long long load_count_ = 0;
};
