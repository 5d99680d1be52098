#include "files/folder_exchange.h"

namespace fs = std::filesystem;

// Windows renames a folder only onto a free name: three renames.
std::error_code exchange_folders(const fs::path& a, const fs::path& b) {
  fs::path aside = aside_name(a);
  std::error_code ec;
  fs::rename(a, aside, ec);
  if (!ec) fs::rename(b, a, ec);
  if (!ec) fs::rename(aside, b, ec);
  return ec;
}
