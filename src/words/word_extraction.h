// Cuts every prepared page into words: one record per word of 3 or more
// bytes in "wrd_01.txt", and a word trace file per page. Prints
// "processed 10%".
#pragma once

#include "console/console.h"
#include "run/run.h"
#include "shell/shell.h"

void extract_words(Console& console, Shell& shell);
