// Counts every word per page group and writes the index page "index.htm".
// Reaches "processed 70%" and "processed 80%" on the way. Sorts "wrd_15.txt"
// into "wrd_16.txt" unless the page groups wrote that list straight.
#pragma once

#include "console/progress.h"
#include "files/clock.h"
#include "run/run.h"
#include "shell/shell.h"

void write_index_page(const Run& run, Progress& progress, Shell& shell, const Clock& clock);
