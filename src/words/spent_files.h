#pragma once
// Work files that no later step reads are deleted as soon as their last
// reader is done: while the run is short, their bytes then leave the page
// cache without ever being written to the disk. The output collection at the
// end of a run would delete them anyway, so the end state is the same.

#include <string>
#include <vector>

#include "run/work_folder.h"

// Deletes each named work file (command-style names); a missing one is skipped.
void remove_spent_files(WorkFolder& folder, const std::vector<std::string>& names);
