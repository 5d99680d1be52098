// Sorts the lines of the file `sort_input` into `sort_output` by unsigned
// bytes, with bounded memory: sorted chunk files "file_s_" + n + ".txt" of at
// most `chunk_size` lines, merged at most `file_max` at a time into
// "sort_output.txt", checked, and copied to `sort_output`. The input is left
// as it was; an input without lines gives an empty output.
// Ends the run (StopRun) when `sort_input` is empty, when the check finds a
// line out of order ("sort error"), or when the merge target cannot be opened.
#pragma once

#include <string>

#include "console/console.h"
#include "files/program_folder.h"

void external_sort(ProgramFolder& folder, Console& console, const std::string& sort_input,
                   const std::string& sort_output);
