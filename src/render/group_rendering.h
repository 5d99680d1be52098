// Rewrites every page of page group `group` into its rendered form: highlight
// script, Before/Next/Content navigation, a span per word occurrence and,
// when `find_word` is on, the occurrence link lists. Run once per group, in
// group order; the first call also prepares the work folder wrd_24.
#pragma once

#include "run/run.h"
#include "run/shell.h"

void render_group(const Run& run, Shell& shell, int group);
