// Divides the pages that hold words into page groups of `input_count` pages
// (sets `group_count`) and writes the per-group lists, "wrd_15.txt" and the
// next-page pointers. Prints "processed 40%" and
// "processed 50%".
#pragma once

#include "run/console.h"
#include "run/run.h"
#include "run/shell.h"

void build_page_groups(Run& run, Console& console, Shell& shell);
