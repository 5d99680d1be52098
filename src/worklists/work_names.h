// Names of the word-phase work files and the fields built from numbers. Every
// file name of these phases is made here or in worklists/word_lists.h.
#pragma once

#include <string>
#include <string_view>

// "page_" + k zero-padded to the width of `page_pad` + ".htm".
std::string page_file_name(long long k, const std::string& page_pad);

// The page's name up to its first ".htm", followed by "_01.htm".
std::string intermediate_page_name(std::string_view page);

// "id" + the number in 8 digits.
std::string word_id(long long number);

// The work folder that holds the binary runs of the word phases while they
// pass more records than their memory budget.
inline constexpr const char* spill_folder_name = "wrd_spill";

// The promotional page, which the staging keeps free and the page list
// always holds first.
inline constexpr std::string_view promotional_page_name = "f_promote.htm";

// The pages that hold words, sorted.
inline constexpr const char* sorted_page_list_name = "group_page_all_sort.txt";

// The record of the files the program made in its folder (files/made_files.h).
inline constexpr const char* work_file_record_name = "work_files.list";
