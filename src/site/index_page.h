// Counts every word per page group and writes the index page "index.htm".
// Prints "processed 60%" to "processed 90%". `occurrence_list_sorted`: whether
// "wrd_16.txt" was written straight as the sort of "wrd_15.txt" would make
// it (write_sorted_occurrence_list); if not, the sort makes it here.
#pragma once

#include "run/clock.h"
#include "run/console.h"
#include "run/run.h"
#include "run/shell.h"

void write_index_page(const Run& run, Console& console, Shell& shell, const Clock& clock,
                      bool occurrence_list_sorted);
