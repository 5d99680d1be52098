// Sorting of line files of any size with bounded memory: sorted runs of at
// most `chunk_size` lines in chunk files, merged at most `file_max` at a time.
// Serves the command interpreter's `sort` and the word lists' external sort.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "run/work_folder.h"

// A strict weak order on lines.
using LineOrder = bool (*)(std::string_view a, std::string_view b);

// Unsigned byte comparison; a line that begins a longer one is the smaller.
bool byte_order(std::string_view a, std::string_view b);
// The shell's collation: ASCII-lower-cased bytes, ties broken by the raw bytes.
bool shell_order(std::string_view a, std::string_view b);

struct LineSortPlan {
  LineOrder order = byte_order;
  std::size_t chunk_size = 2000;
  std::size_t file_max = 50;
  // Command-style name of run file number n (from 1).
  std::function<std::string(std::size_t)> chunk_name;
  // Whether the run files stay in the folder after the sort.
  bool keep_chunk_files = false;
};

// Writes the lines of `input` to `output` in ascending order (stable: equal
// lines keep their input order), each ended by CR LF. An input without lines
// gives an empty output. `input` is left as it was; `output` may be the same
// file as `input`.
void sort_line_file(WorkFolder& folder, std::string_view input, std::string_view output,
                    const LineSortPlan& plan);
