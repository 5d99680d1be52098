#include "files/folder_lock.h"

#include <windows.h>

namespace {

// A byte far past the end of the program file: locking it keeps the file
// readable and runnable for everyone.
constexpr DWORD lock_offset_high = 0x40000000;

}  // namespace

FolderLock::FolderLock(const std::filesystem::path&, const std::filesystem::path& program_file) {
  HANDLE file = CreateFileW(program_file.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  handle_ = reinterpret_cast<std::intptr_t>(file);
  OVERLAPPED where{};
  where.OffsetHigh = lock_offset_high;
  held_ = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where) != 0;
}

FolderLock::~FolderLock() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}
