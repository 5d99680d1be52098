// Converts every work file of txt_wrk into a plain page in htm_wrk (the text
// in a preformatted block), lists the pages, shows "number of files =" and
// asks whether to go on (a developer folder goes on by itself).
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

void convert_inputs_to_pages(Run& run, Console& console, Shell& shell);
