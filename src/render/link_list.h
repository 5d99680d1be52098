// The hidden link list and anchor written after a word span when word
// finding is on: the occurrence number, a jump to the next occurrence on the
// page (or an empty link to itself for the last one there), links to the
// group's key-word index and search pages and the content list, and, when a
// later page holds the word, a link to that page.
#pragma once

#include <string_view>

#include "files/line_file.h"

struct ListedOccurrence {
  std::string_view id;
  long long number = 0;        // occurrence number of the word, from 1
  long long last_on_page = 0;  // occurrence number of its last one on this page
  std::string_view next_page;  // empty when no later page holds the word
  int group = 0;
};

// False only for the word "Pages_list", spelled exactly so (letter case counts).
bool gets_link_list(std::string_view word);

void write_link_list(LineWriter& out, const ListedOccurrence& occurrence);
