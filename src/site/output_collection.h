// Gathers the document base into htm_new, puts it in the place of htm_out,
// and removes the work files and folders; then (after "processed 100%")
// runs the closing commands and shows the results screen, up to its prompt.
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

void collect_output(const Run& run, Shell& shell);
void show_results(const Run& run, Console& console, Shell& shell);
