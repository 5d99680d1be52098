// The highlight script: when a page is opened at "#" + element id, every
// element with that id is shown in the chosen colour and size, in bold, and
// (with word finding on) made visible.
#pragma once

#include "run/line_file.h"
#include "run/run.h"

void write_highlight_script(LineWriter& out, const Run& run);
