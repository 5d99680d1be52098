// Writes and reads back the parameter file, shows the parameter overview,
// settles `code_page`, `font_color`, `font_size` and `find_word`, and clears
// the screen.
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

void settle_parameters(Run& run, Console& console, Shell& shell);
