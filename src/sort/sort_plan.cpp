/*
 * Builds the external sort's plan from the header's limits: byte order, and numbered chunk files
 * that stay on disk.
 */
#include "sort/sort_plan.h"

std::string chunk_file_name(std::size_t n) { return "file_s_" + std::to_string(n) + ".txt"; }

LineSortPlan external_sort_plan() {
  LineSortPlan plan;
  plan.order = byte_order;
  plan.chunk_size = chunk_size;
  plan.file_max = file_max;
  plan.chunk_name = chunk_file_name;
  plan.keep_chunk_files = true;
  return plan;
}
