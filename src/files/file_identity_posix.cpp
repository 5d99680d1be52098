/*
 * Answers these questions with std::filesystem, turning every error into nothing or false; the
 * program file is read from the /proc/self/exe link.
 */
#include "files/file_identity.h"

namespace fs = std::filesystem;

std::optional<std::uintmax_t> stored_file_names(const fs::path& path) {
  std::error_code ec;
  std::uintmax_t links = fs::hard_link_count(path, ec);
  if (ec) return std::nullopt;
  return links;
}

bool same_stored_file(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  bool same = fs::equivalent(a, b, ec);
  return !ec && same;
}

std::optional<fs::path> running_program_file() {
  std::error_code ec;
  fs::path file = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return file;
}
