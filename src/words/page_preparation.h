// Orders and numbers the pages of htm_in (the promotional page first), sets
// `page_pad` from the page count, and writes every page in its prepared form
// "page_" + number + ".htm". Sets `page_count`; tells `progress` each page
// done.
#pragma once

#include "console/progress.h"
#include "run/run.h"
#include "shell/shell.h"

void prepare_pages(Run& run, Progress& progress, Shell& shell);
