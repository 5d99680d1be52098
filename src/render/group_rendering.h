// Rewrites every page of page group `group` into its rendered form: highlight
// script, Before/Next/Content navigation, a span per word occurrence and,
// when `find_word` is on, the occurrence link lists. Run once per group, in
// group order, after the work folder wrd_24 is prepared.
#pragma once

#include <functional>

#include "run/run.h"
#include "shell/shell.h"

// Empties (or makes) the work folder wrd_24 and gives it a copy of every
// group's occurrence list; once per run, before the first group.
void prepare_rendering(Shell& shell);
// `page_rendered` is called after each page, from the calling thread.
void render_group(const Run& run, Shell& shell, int group,
                  const std::function<void()>& page_rendered = {});
