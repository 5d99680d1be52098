/*
 * Makes a uniquely named folder under the system temporary folder for each object and removes it
 * in the destructor; the helpers take "/"-separated relative paths, which host_path turns into
 * host paths, and tree() turns the contents back into that form for comparing.
 */
#include "test_support/temp_folder.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>

#include "files/program_folder.h"
#include "test_support/test_text.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // The random value keeps separate test processes apart, and the shared counter keeps the folders
  // of one process apart even when the random value repeats.
  static std::atomic<int> counter{0};
  std::random_device seed;
  path_ = fs::temp_directory_path() /
          ("builder_test_" + std::to_string(seed()) + "_" + std::to_string(counter++));
  fs::create_directories(path_);
  // Kept in canonical form, with links and relative parts resolved, so that paths built on it are
  // resolved the same way.
  path_ = fs::canonical(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Owner permissions are added back to the root first so that a root a test made read-only can
  // still be removed; errors go into ec because a destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void TempFolder::write(std::string_view relative, std::string_view bytes) const {
  fs::path file = path_ / host_path(relative);
  fs::create_directories(file.parent_path());
  std::error_code ec;
  fs::remove(file, ec);  // a copy made by the program may share its storage
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::read(std::string_view relative) const {
  return file_bytes(path_ / host_path(relative));
}

bool TempFolder::exists(std::string_view relative) const {
  return fs::exists(path_ / host_path(relative));
}

void TempFolder::make_folder(std::string_view relative) const {
  fs::create_directories(path_ / host_path(relative));
}

std::vector<std::string> TempFolder::tree() const {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    std::string name = host_text(fs::relative(entry.path(), path_));
    // Backslashes become slashes so that a tree compares the same on Windows and elsewhere.
    std::replace(name.begin(), name.end(), '\\', '/');
    if (entry.is_directory()) name += "/";
    entries.push_back(name);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}
