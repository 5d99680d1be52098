// The run: every phase once, in its fixed order, then the pages and site
// pages of every group and the final phases. A phase that ends the run
// throws StopRun.
#pragma once

#include "console/console.h"
#include "files/clock.h"
#include "run/run.h"
#include "shell/shell.h"

void run_program(Run& run, Console& console, Shell& shell, const Clock& clock);
