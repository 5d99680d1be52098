// Writes and reads back the parameter file, shows the parameter overview,
// settles `code_page`, `font_color`, `font_size` and `find_word`, and clears
// the screen.
#pragma once

#include "run/console.h"
#include "run/run.h"
#include "run/shell.h"

void settle_parameters(Run& run, Console& console, Shell& shell);
