// Names of the word-extraction work files and the numbered fields built from
// page and group numbers. Every file name of these phases is made here.
#pragma once

#include <string>
#include <string_view>

// "page_" + k zero-padded to the width of `page_pad` + ".htm".
std::string page_file_name(long long k, const std::string& page_pad);

// The page's name up to its first ".htm", followed by "_01.htm".
std::string intermediate_page_name(std::string_view page);

// The page's name with ".txt" in place of its first ".htm" and what follows.
std::string trace_file_name(std::string_view page);

// The characters of a page name from the sixth up to its first ".htm"
// ("01" for page_01.htm).
std::string page_number_text(std::string_view page);

// `prefix` + g + ".txt", e.g. numbered_list_name("wrd_11_", 2) = "wrd_11_2.txt".
std::string numbered_list_name(std::string_view prefix, long long g);

// "group_search_" + g + ".txt": the pages of group g.
std::string group_file_name(long long g);

// "wrd_10_" + page number text + ".txt": the occurrences of one page.
std::string page_list_name(std::string_view page);

// "id" + the number in 8 digits.
std::string word_id(long long number);

// 100000000 - n in 8 digits: sorts higher occurrence numbers first.
std::string order_key(long long n);

// The group number right-aligned in 5 characters.
std::string group_field(long long g);

// The work folder that holds the binary runs of the word phases while they
// pass more records than their memory budget.
inline constexpr const char* spill_folder_name = "wrd_spill";

// The sorted lists the word phases leave for the rendering and site pages:
// a group's occurrences in document order, the same with the next page of
// each word, the group's occurrences by word id, and all of them by word id.
std::string by_page_list_name(long long g);
std::string next_page_list_name(long long g);
std::string by_id_list_name(long long g);
inline constexpr const char* all_by_id_list_name = "wrd_16.txt";
// The pages that hold words, sorted.
inline constexpr const char* sorted_page_list_name = "group_page_all_sort.txt";

// The same names for a group number given as text (as a list's group field
// reads, blanks trimmed).
std::string by_page_list_name(std::string_view g);
// The list "wrd_12_" + g is sorted from, and the file that counts its lines.
std::string unsorted_by_page_list_name(std::string_view g);
std::string line_count_file_name(std::string_view g);
