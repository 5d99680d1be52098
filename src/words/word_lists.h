// Gives every word its id and every occurrence its number, and orders the
// occurrences ("wrd_01_01.txt" to "wrd_06.txt"). Reaches "processed 20%"
// when the words are sorted; returns how many words and distinct words there
// are.
#pragma once

#include "console/progress.h"
#include "run/run.h"
#include "shell/shell.h"

struct WordCounts {
  long long words = 0;
  long long distinct_words = 0;
};

WordCounts build_word_lists(Progress& progress, Shell& shell);
