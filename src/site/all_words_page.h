// The index page "index.htm" from the sorted occurrence list "wrd_16.txt"
// (id, group field, page, line, pos, word, n): every word once, in word-id
// order, with one link line per group that holds it, showing the group and
// the word's count there; the last link line of the page shows no count.
// Returns the number of records of the list.
#pragma once

#include "files/clock.h"
#include "files/program_folder.h"
#include "run/run.h"

long long write_all_words_page(const Run& run, ProgramFolder& folder, const Clock& clock);
