// Divides the pages that hold words into page groups of `group_size` pages,
// or `input_count` pages when that is 0 (sets `group_count`), and writes the
// sorted per-group lists with the next-page pointers and the sorted run-wide
// list "wrd_16.txt" (sets `occurrence_list_sorted`). Reaches "processed 40%"
// when the run-wide list is sorted.
#pragma once

#include "console/progress.h"
#include "run/run.h"
#include "shell/shell.h"

void build_page_groups(Run& run, Progress& progress, Shell& shell);
