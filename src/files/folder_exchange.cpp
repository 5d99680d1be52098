/*
 * Swaps two folders through a third name, `a` plus "~", and on a later run completes a swap that
 * stopped midway.
 */
#include "files/folder_exchange.h"

namespace fs = std::filesystem;

fs::path aside_name(const fs::path& a) {
  fs::path aside = a;
  aside += "~";
  return aside;
}

std::error_code exchange_by_renames(const fs::path& a, const fs::path& b) {
  fs::path aside = aside_name(a);
  std::error_code ec;
  fs::rename(a, aside, ec);
  if (ec) return ec;
  fs::rename(b, a, ec);
  if (ec) {
    std::error_code undo;
    // The error from undoing is dropped, so the caller gets the reason the second rename failed.
    fs::rename(aside, a, undo);
    return ec;
  }
  fs::rename(aside, b, ec);
  return ec;
}

void finish_interrupted_exchange(const fs::path& a, const fs::path& b) {
  fs::path aside = aside_name(a);
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(aside, ec))) return;
  if (!fs::exists(fs::symlink_status(b, ec))) {
    fs::rename(aside, b, ec);
  } else {
    fs::remove_all(aside, ec);
  }
}
