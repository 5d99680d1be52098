// The record of the files the program made at the top of its folder, so that
// a clean-up deletes those and nothing else: a file of the user's beside the
// program is never in it, whatever its name. The names are held in memory
// and, once the record is kept on disk, also in a record file of the folder,
// each written before its file is made: the run after one that was stopped,
// even killed, still finds every file it left.
#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_set>

class MadeFiles {
 public:
  // Keeps the record in the file `record` from now on, taking over the names
  // an earlier run left there. The file is written anew, never through a
  // link, once it has names to hold. An error when it cannot be.
  std::error_code keep_on_disk(const std::filesystem::path& record);
  // Notes `name` before its file is made; an error when the record file
  // cannot be written.
  std::error_code add(const std::string& name);
  bool holds(const std::string& name) const;
  // After the file `name` was deleted or renamed.
  void drop(const std::string& name);
  // Ends the record on disk: the names still held (files that could not be
  // deleted) are left in the record file for the next run; without any, the
  // file is removed. Later names are held in memory only.
  void close();

 private:
  std::error_code write_anew();

  mutable std::mutex mutex_;
  std::unordered_set<std::string> names_;
  std::optional<std::filesystem::path> record_;
  std::ofstream out_;
};
