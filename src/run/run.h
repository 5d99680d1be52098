// The run-wide values. Each is set by one phase and only read afterwards
// (`page_pad` is set twice: from the input count, then from the page count).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Run {
  // Start-up: names and the search site read from the program's file name.
  std::string program_name;
  std::string program_base_name;
  std::string program_path;
  std::string site_address;

  // Work folders: the number of input text files; also the page-group size
  // unless `group_size` is given.
  int input_count = 0;
  // Options: pages per group (--group-size); 0 takes `input_count`.
  int group_size = 0;
  // Options: the bytes a group's key-word index or search page may reach
  // (--max-group-mb); 0 sets no cap.
  std::uint64_t max_group_bytes = 4'000'000;
  // Options: the texts' "&", "<" and ">" shown as written (--escape-markup).
  bool escape_markup = false;

  // Input copying: the name of each work file's input, by the work file's
  // name.
  std::map<std::string, std::string> input_names;
  // Conversion: the title of each converted page (its input's name without
  // ".txt"), by the page's name lower-cased.
  std::map<std::string, std::string> converted_titles;
  // Conversion: the inputs that are not valid UTF-8, indexed as their bytes.
  std::vector<std::string> not_utf8_inputs;

  // Targeted-search prompt: the typed address, possibly empty.
  std::string target_address;

  // Output parameters.
  std::string code_page;
  std::string font_color;
  std::string font_size;
  bool find_word = false;

  // Zeros whose count is the width of every page number.
  std::string page_pad;
  // Page list: how many pages there are (the promotional page included), and
  // the title of each by its file name ("page_" + number + ".htm").
  long long page_count = 0;
  std::map<std::string, std::string> page_titles;
  // Word lists: the words indexed (occurrences) and the distinct words.
  long long word_count = 0;
  long long distinct_word_count = 0;

  // Page groups: how many there are.
  int group_count = 0;

  // The memory, in bytes, that each store of word occurrences may hold
  // before it spills to disk.
  std::size_t occurrence_budget = std::size_t{6} << 20;
};
