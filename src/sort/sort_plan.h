// Limits and work files of the external sort.
#pragma once

#include <cstddef>
#include <string>

#include "sort/line_sort.h"

// The most lines held in memory and written to one chunk file.
constexpr std::size_t chunk_size = 2000;
// The most runs merged by one pass.
constexpr std::size_t file_max = 50;
// The merge target; after the sort it holds the sorted lines.
constexpr const char* merge_target = "sort_output.txt";

// "file_s_" + n + ".txt", n in decimal without padding.
std::string chunk_file_name(std::size_t n);

// Byte order, chunk files named by chunk_file_name and left in the folder.
LineSortPlan external_sort_plan();
