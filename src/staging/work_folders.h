// Work folders: empties htm_new (where the new base is built), finds the input files of txt_in, recreates
// htm_in empty and makes or empties txt_wrk and htm_wrk. Sets `input_count`.
// Ends the run (StopRun) after its notice when txt_in is missing or holds no
// text file, or when htm_in or txt_wrk cannot be made.
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

void prepare_work_folders(Run& run, Console& console, Shell& shell);
