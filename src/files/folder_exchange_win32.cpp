#include "files/folder_exchange.h"

namespace fs = std::filesystem;

// Windows renames a folder only onto a free name: three renames.
std::error_code exchange_folders(const fs::path& a, const fs::path& b) {
  return exchange_by_renames(a, b);
}
