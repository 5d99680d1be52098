/*
 * O_EXCL with O_NOFOLLOW makes any existing entry, a link included, fail with its errno; the new
 * descriptor is closed at once.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/new_file.h"

std::error_code create_new_file(const std::filesystem::path& path) {
  int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descriptor < 0) return std::error_code(errno, std::generic_category());
  ::close(descriptor);
  return {};
}
