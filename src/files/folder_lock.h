// One run per program folder: the lock is the system's own (a lock on the
// folder itself, or on the program file where folders cannot be locked), so
// no lock file is ever left behind, and the system lets go of it however
// the run ends, killed included.
#pragma once

#include <cstdint>
#include <filesystem>

class FolderLock {
 public:
  // Tries once, without waiting. `program_file` is the program's own file in
  // `folder`, locked where the system cannot lock a folder.
  FolderLock(const std::filesystem::path& folder, const std::filesystem::path& program_file);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Whether this run holds the folder; false while another run holds it.
  bool held() const { return held_; }

 private:
  std::intptr_t handle_ = -1;
  bool held_ = false;
};
