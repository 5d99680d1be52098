/*
 * Answers these questions through the Windows file API. file_information opens a path without read
 * or write access, sharing it fully, and reads its handle record. The link count, and the volume
 * serial with the file index, come from that record. The program file comes from
 * GetModuleFileNameW.
 */
#include <windows.h>

#include <string>

#include "files/file_identity.h"

namespace fs = std::filesystem;

namespace {

std::optional<BY_HANDLE_FILE_INFORMATION> file_information(const fs::path& path) {
  HANDLE handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  BOOL ok = GetFileInformationByHandle(handle, &information);
  CloseHandle(handle);
  if (!ok) return std::nullopt;
  return information;
}

}  // namespace

std::optional<std::uintmax_t> stored_file_names(const fs::path& path) {
  auto information = file_information(path);
  if (!information) return std::nullopt;
  return information->nNumberOfLinks;
}

bool same_stored_file(const fs::path& a, const fs::path& b) {
  auto first = file_information(a);
  auto second = file_information(b);
  // One stored file has one volume serial and one 64-bit index split into high and low halves.
  return first && second && first->dwVolumeSerialNumber == second->dwVolumeSerialNumber &&
         first->nFileIndexHigh == second->nFileIndexHigh &&
         first->nFileIndexLow == second->nFileIndexLow;
}

std::optional<fs::path> running_program_file() {
  std::wstring name(32768, L'\0');
  DWORD size = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
  // A returned size equal to the buffer means the name was cut off, so it counts as no answer.
  if (size == 0 || size >= name.size()) return std::nullopt;
  name.resize(size);
  return fs::path(name);
}
