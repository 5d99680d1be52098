/*
 * Holds the folder with an exclusive flock that does not wait, taken on a descriptor of the folder
 * itself; closing the descriptor in the destructor releases it.
 */
#include "files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::filesystem::path& folder, const std::filesystem::path&) {
  int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  handle_ = descriptor;
  held_ = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

FolderLock::~FolderLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}
