// Counts every word per page group and writes the index page "index.htm"
// from the run-wide list by word id. Prints "processed 60%" to
// "processed 90%".
#pragma once

#include "console/console.h"
#include "files/clock.h"
#include "run/run.h"
#include "shell/shell.h"

void write_index_page(const Run& run, Console& console, Shell& shell, const Clock& clock);
