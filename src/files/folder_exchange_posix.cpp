#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/folder_exchange.h"

namespace fs = std::filesystem;

namespace {

#ifdef RENAME_EXCHANGE
int exchange_in_one_step(const fs::path& a, const fs::path& b) {
  return renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}
#else
int exchange_in_one_step(const fs::path&, const fs::path&) { return ENOSYS; }
#endif

}  // namespace

// Systems and disks without the one-step exchange answer ENOSYS or EINVAL.
std::error_code exchange_folders(const fs::path& a, const fs::path& b) {
  int error = exchange_in_one_step(a, b);
  if (error == ENOSYS || error == EINVAL) return exchange_by_renames(a, b);
  return std::error_code(error, std::generic_category());
}

// Deleting an entry takes the right to write and search its folder.
std::error_code folder_contents_removable(const fs::path& folder) {
  if (::access(folder.c_str(), W_OK | X_OK) == 0) return {};
  return std::error_code(errno, std::generic_category());
}
