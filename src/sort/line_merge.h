// Merging of sorted line files: the lines of up to a few dozen sorted runs,
// read side by side, written as one sorted run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/program_folder.h"
#include "sort/line_sort.h"

// Merges the runs `inputs` (each sorted by `order`) into `output`, each line
// ended by CR LF. Equal lines come out in the order of the runs in `inputs`,
// so merging consecutive runs of a stable sort keeps it stable. A missing
// input reads as an empty run. False, with nothing written, when `output`
// cannot be opened for writing. `output` must not be one of `inputs`.
// With `in_order`, each line written is checked against the one before it:
// false there when some line came out smaller (a run was not sorted).
bool merge_line_files(ProgramFolder& folder, const std::vector<std::string>& inputs,
                      std::string_view output, LineOrder order, bool* in_order = nullptr);
