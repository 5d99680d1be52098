/*
 * Builds the word phases' page file names, intermediate page names and word ids from numbers and
 * page names.
 */
#include "worklists/work_names.h"

#include "files/text.h"

std::string page_file_name(long long k, const std::string& page_pad) {
  return "page_" + zero_padded(k, page_pad.size()) + ".htm";
}

std::string intermediate_page_name(std::string_view page) {
  // Without ".htm", find returns npos, so the whole name gets "_01.htm" appended.
  return std::string(page.substr(0, page.find(".htm"))) + "_01.htm";
}

std::string word_id(long long number) { return "id" + zero_padded(number, 8); }
