// Sorting of line files of any size with bounded memory: sorted runs of at
// most `chunk_size` lines in chunk files, merged at most `file_max` at a time.
// Serves the command interpreter's `sort` and the word lists' external sort.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "files/program_folder.h"

// A strict weak order on lines.
using LineOrder = bool (*)(std::string_view a, std::string_view b);

// Unsigned byte comparison; a line that begins a longer one is the smaller.
bool byte_order(std::string_view a, std::string_view b);

struct LineSortPlan {
  LineOrder order = byte_order;
  std::size_t chunk_size = 2000;
  std::size_t file_max = 50;
  // Command-style name of run file number n (from 1); must be set.
  std::function<std::string(std::size_t)> chunk_name;
  // Whether the run files of the last merge pass stay in the folder after the
  // sort. Runs merged by an earlier pass are removed as soon as they are merged.
  bool keep_chunk_files = false;
};

// What a sort did.
struct LineSortReport {
  std::size_t line_count = 0;
  // Run files cut from the input (numbers 1 to chunk_count); runs merged
  // before the last pass get the numbers that follow.
  std::size_t chunk_count = 0;
  // Merge passes over the data: 1 up to chunk_size * file_max lines, one more
  // each time the run count exceeds another power of file_max; 0 without lines.
  std::size_t merge_passes = 0;
  // Runs merged by the last pass into the output (or, when the sort stopped,
  // by the merge that could not write its result).
  std::size_t last_pass_width = 0;
  // Whether every line written to the output came out no smaller than the
  // line before it (checked as the last merge writes them).
  bool output_in_order = true;
  // The file that could not be opened for writing, where the sort stopped
  // (the output then keeps what it held before); empty when the sort completed.
  std::string unwritable_file;
};

// Writes the lines of `input` to `output` in ascending order (stable: equal
// lines keep their input order), each ended by CR LF. An input without lines
// (or a missing one) gives an empty output. `input` is left as it was unless
// it is also `output`: the input is read whole before the output is written.
// `output` must not be a run file name. Memory holds one chunk of lines and
// the heads of at most `file_max` runs; at most `file_max` + 1 files are open.
// Each pass merges consecutive groups of at most `file_max` runs into new
// ones; the first pass merges only as many as it takes for every later pass to
// merge full groups, so no line is merged more than about log(file_max) of
// the run count times: the cost is O(n log n).
LineSortReport sort_line_file(ProgramFolder& folder, std::string_view input,
                              std::string_view output, const LineSortPlan& plan);
