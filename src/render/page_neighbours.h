// Before and Next targets of the rendered pages: each page's neighbours in
// the sorted page list.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/program_folder.h"

struct Neighbours {
  std::string before;  // empty for the first page of the list
  std::string next;    // empty for the last page of the list
};

class PageNeighbours {
 public:
  // Reads the page list once (one name per line). Memory grows with the
  // number of pages; a missing list gives every page empty targets.
  PageNeighbours(const ProgramFolder& folder, std::string_view list_file);

  // The neighbours of the first line equal to `page`, names compared and
  // returned in lower case; both empty when the page is not listed.
  Neighbours of(std::string_view page) const;

 private:
  std::vector<std::string> pages_;
  std::unordered_map<std::string, std::size_t> first_line_;
};
