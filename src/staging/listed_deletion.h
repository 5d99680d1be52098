// Deletion by listing for the clean-up of earlier outputs.
#pragma once

#include <string_view>

#include "run/shell.h"

// Runs "dir /b " + pattern + " > dir_01.txt" and deletes every listed file,
// its name lower-cased and put behind `prefix` (e.g. "htm_out\"). A listed
// name that holds "\" or "/" is left alone: it is one file of the listed
// folder on a system that allows such names, and taken as a path it would
// reach into a subfolder (a file named "txt_in\a.txt" would cost the input
// txt_in\a.txt). Folders are never deleted.
void delete_listed_files(Shell& shell, std::string_view pattern, std::string_view prefix = {});
