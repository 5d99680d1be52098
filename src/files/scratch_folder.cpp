#include "files/scratch_folder.h"

std::filesystem::path ScratchFolder::host() const {
  return folder_.resolve(name_).value_or(folder_.root() / name_);
}

void ScratchFolder::make() {
  const std::filesystem::path folder = host();
  if (!folder_.is_folder(folder)) (void)folder_.make_folder(folder);
}

std::filesystem::path ScratchFolder::file(std::string_view name) const {
  return host() / host_path(name);
}

void ScratchFolder::clear() {
  const std::filesystem::path folder = host();
  if (!folder_.is_folder(folder)) return;
  for (const FolderEntry& entry : folder_.list(folder)) {
    if (!entry.is_folder) (void)folder_.remove_file(folder / entry.name);
  }
  (void)folder_.remove_folder(folder);
}
