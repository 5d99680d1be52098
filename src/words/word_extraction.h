// Cuts every prepared page into words: one record per word of 3 or more
// bytes in "wrd_01.txt", and a word trace file per page. Tells `progress`
// each page done.
#pragma once

#include "console/progress.h"
#include "run/run.h"
#include "shell/shell.h"

void extract_words(Progress& progress, Shell& shell);
