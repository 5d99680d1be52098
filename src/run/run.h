// The run-wide values. Each is set by one phase and only read afterwards
// (`page_pad` is set twice: from the input count, then from the page count).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Run {
  // Start-up: names and the search site read from the program's file name.
  std::string program_name;
  std::string program_base_name;
  std::string program_path;
  std::string site_address;

  // Work folders: the number of input text files; also the page-group size.
  int input_count = 0;

  // Targeted-search prompt: the typed address, possibly empty.
  std::string target_address;

  // Output parameters.
  std::string code_page;
  std::string font_color;
  std::string font_size;
  bool find_word = false;

  // Zeros whose count is the width of every page number.
  std::string page_pad;

  // Page groups: how many groups the group loop runs over.
  int group_count = 0;

  // The memory, in bytes, that each store of word occurrences may hold
  // before it spills to disk.
  std::size_t occurrence_budget = std::size_t{8} << 20;
};
