// Deletion by listing for the clean-up of earlier outputs.
#pragma once

#include <string_view>

#include "run/shell.h"

// Runs `listing_line` (a "dir /b PATTERN > dir_01.txt" line) and deletes
// every file listed in "dir_01.txt", its name lower-cased and put behind
// `prefix` (e.g. "htm_out\"). A listed name that holds "\" or "/" is left
// alone: it is one file of the listed folder on a system that allows such
// names, and taken as a path it would reach into a subfolder (a file named
// "txt_in\a.txt" would cost the input txt_in\a.txt). Folders are never
// deleted.
void delete_listed_files(Shell& shell, std::string_view listing_line,
                         std::string_view prefix = {});
