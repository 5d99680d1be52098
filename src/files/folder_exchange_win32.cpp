#include "files/folder_exchange.h"

namespace fs = std::filesystem;

// Windows renames a folder only onto a free name: three renames.
std::error_code exchange_folders(const fs::path& a, const fs::path& b) {
  return exchange_by_renames(a, b);
}

// A folder's read-only mark does not keep its files from being deleted; a
// file in use does, and then the exchange itself fails and is undone.
std::error_code folder_contents_removable(const fs::path&) { return {}; }
