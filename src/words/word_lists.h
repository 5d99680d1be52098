// Gives every word its id and every occurrence its number, and orders the
// occurrences ("wrd_01_01.txt" to "wrd_06.txt"). Prints "processed 20%" and
// "processed 30%".
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

void build_word_lists(Console& console, Shell& shell);
