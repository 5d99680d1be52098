// Counts every word per page group and writes the index page "index.htm"
// from the run-wide list by word id; returns the number of records of that
// list. Works on files alone (no command line), so it may run beside steps
// that work on other files.
#pragma once

#include "files/clock.h"
#include "files/program_folder.h"
#include "run/run.h"

long long write_index_page(const Run& run, ProgramFolder& folder, const Clock& clock);
