// Divides the pages that hold words into page groups of `input_count` pages
// (sets `group_count`) and writes the sorted per-group lists with the
// next-page pointers and the sorted run-wide list "wrd_16.txt" (sets
// `occurrence_list_sorted`). Prints "processed 40%" and "processed 50%".
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

void build_page_groups(Run& run, Console& console, Shell& shell);
