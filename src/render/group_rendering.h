// Rewrites every page of page group `group` into its rendered form: highlight
// script, Before/Next/Content navigation, a span per word occurrence and,
// when `find_word` is on, the occurrence link lists. Run once per group, in
// group order.
#pragma once

#include <functional>

#include "run/run.h"
#include "shell/shell.h"
#include "worklists/word_lists.h"

// `page_rendered` is called after each page, from the calling thread.
void render_group(const Run& run, Shell& shell, const WordLists& lists, int group,
                  const std::function<void()>& page_rendered = {});
