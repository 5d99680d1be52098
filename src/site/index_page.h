// Counts every word per page group and writes the index page "index.htm".
// Prints "processed 60%" to "processed 90%". Sorts "wrd_15.txt" into
// "wrd_16.txt" unless the page groups wrote that list straight.
#pragma once

#include "console/console.h"
#include "files/clock.h"
#include "run/run.h"
#include "shell/shell.h"

void write_index_page(const Run& run, Console& console, Shell& shell, const Clock& clock);
