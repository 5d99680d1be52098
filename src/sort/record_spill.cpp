#include "sort/record_spill.h"

std::filesystem::path SpillFiles::next_file() {
  auto folder = folder_.resolve(folder_name_).value_or(folder_.root() / folder_name_);
  if (files_ == 0 && !folder_.is_folder(folder)) (void)folder_.make_folder(folder);
  ++files_;
  return folder / ("run_" + std::to_string(files_) + ".bin");
}

void SpillFiles::clear() {
  auto folder = folder_.resolve(folder_name_);
  if (!folder || !folder_.is_folder(*folder)) return;
  for (const FolderEntry& entry : folder_.list(*folder)) {
    if (!entry.is_folder) (void)folder_.remove_file(*folder / entry.name);
  }
  (void)folder_.remove_folder(*folder);
}
