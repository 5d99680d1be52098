/*
 * Resolves the scratch folder's host path through the program folder, falling back to root plus
 * name, and removes or makes it through that folder's calls.
 */
#include "files/scratch_folder.h"

std::filesystem::path ScratchFolder::host() const {
  return folder_.resolve(name_).value_or(folder_.root() / name_);
}

void ScratchFolder::make() {
  const std::filesystem::path folder = host();
  if (!made_) (void)folder_.remove_tree(folder);
  made_ = true;
  if (!folder_.is_folder(folder)) (void)folder_.make_folder(folder);
}

std::filesystem::path ScratchFolder::file(std::string_view name) const {
  return host() / host_path(name);
}

void ScratchFolder::clear() { (void)folder_.remove_tree(host()); }
