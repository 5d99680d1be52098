// Gathers the document base into htm_new, puts it in the place of htm_out,
// removes the work files and folders, prints "processed 100%" and the
// results screen, and ends the run on any key.
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

[[noreturn]] void collect_output(const Run& run, Console& console, Shell& shell);
