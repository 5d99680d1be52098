// The lines that sum up a built document base, shown before the results
// prompt: pages, words, groups, the size of htm_out and its largest file, the
// indexing time and the page to open.
#pragma once

#include <string>
#include <vector>

#include "files/program_folder.h"
#include "run/run.h"

std::vector<std::string> run_summary(const Run& run, const ProgramFolder& folder,
                                     double elapsed_seconds);

// "385.2 MB", "12.0 kB", "950 bytes".
std::string size_text(unsigned long long bytes);
