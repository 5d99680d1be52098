// A scoped temporary folder for tests, with helpers to seed and read files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `bytes` to the file `relative` ("/"-separated), making its folders.
  void write(std::string_view relative, std::string_view bytes) const;
  // The bytes of a file; empty when it is missing.
  std::string read(std::string_view relative) const;
  bool exists(std::string_view relative) const;
  void make_folder(std::string_view relative) const;
  // Every file and folder below the root, "/"-separated, folders ending in "/",
  // sorted by bytes.
  std::vector<std::string> tree() const;

 private:
  std::filesystem::path path_;
};
