// Counts every word per page group and writes the index page "index.htm"
// from the run-wide list by word id. Prints "processed 60%" to
// "processed 90%". Works on files alone (no command line), so it may run
// beside steps that work on other files.
#pragma once

#include "console/console.h"
#include "files/clock.h"
#include "files/program_folder.h"
#include "run/run.h"

void write_index_page(const Run& run, Console& console, ProgramFolder& folder,
                      const Clock& clock);
