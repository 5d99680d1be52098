#include "worklists/work_names.h"

#include "files/text.h"

namespace {
constexpr std::string_view htm_ending = ".htm";

std::string_view up_to_htm(std::string_view page) { return page.substr(0, page.find(htm_ending)); }
}  // namespace

std::string page_file_name(long long k, const std::string& page_pad) {
  return "page_" + zero_padded(k, page_pad.size()) + ".htm";
}

std::string intermediate_page_name(std::string_view page) {
  return std::string(up_to_htm(page)) + "_01.htm";
}

std::string trace_file_name(std::string_view page) { return std::string(up_to_htm(page)) + ".txt"; }

std::string page_number_text(std::string_view page) {
  std::string_view stem = up_to_htm(page);
  return stem.size() > 5 ? std::string(stem.substr(5)) : std::string();
}

std::string numbered_list_name(std::string_view prefix, long long g) {
  return std::string(prefix) + std::to_string(g) + ".txt";
}

std::string group_file_name(long long g) { return numbered_list_name("group_search_", g); }

std::string page_list_name(std::string_view page) {
  return "wrd_10_" + page_number_text(page) + ".txt";
}

std::string word_id(long long number) { return "id" + zero_padded(number, 8); }

std::string order_key(long long n) { return zero_padded(100000000 - n, 8); }

std::string group_field(long long g) { return right_align(std::to_string(g), 5); }

std::string by_page_list_name(long long g) { return numbered_list_name("wrd_12_", g); }

std::string next_page_list_name(long long g) { return numbered_list_name("wrd_24_", g); }

std::string by_id_list_name(long long g) { return numbered_list_name("wrd_14_", g); }

std::string by_page_list_name(std::string_view g) { return "wrd_12_" + std::string(g) + ".txt"; }

std::string unsorted_by_page_list_name(std::string_view g) {
  return "wrd_11_" + std::string(g) + ".txt";
}

std::string line_count_file_name(std::string_view g) {
  return "wrd_11_" + std::string(g) + "_count.txt";
}
