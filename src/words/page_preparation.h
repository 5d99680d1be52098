// Orders and numbers the pages of htm_in (the promotional page first), sets
// `page_pad` from the page count, and writes every page in its prepared form
// "page_" + number + ".htm", then an empty console line. Gives each page its
// title.
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

void prepare_pages(Run& run, Console& console, Shell& shell);
