/*
 * Numbers spill files from 1, making the folder before the first.
 */
#include "sort/record_spill.h"

std::filesystem::path SpillFiles::next_file() {
  if (files_ == 0) folder_.make();
  ++files_;
  return folder_.file("run_" + std::to_string(files_) + ".bin");
}
