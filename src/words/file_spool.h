// Writes lines to many files at once with few open files: lines wait in
// memory per file, and when all waiting lines together pass a budget every
// file gets its lines appended (opened, written, closed).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "files/program_folder.h"

class FileSpool {
 public:
  // `names`: the files, addressed by their index; each is created empty.
  FileSpool(ProgramFolder& folder, std::vector<std::string> names,
            std::size_t budget = std::size_t{8} << 20);
  ~FileSpool();
  FileSpool(const FileSpool&) = delete;
  FileSpool& operator=(const FileSpool&) = delete;

  // Adds `line` (ended by CR LF) to file number `file`.
  void write(std::size_t file, std::string_view line);
  // Writes every waiting line; the spool stays usable.
  void flush();

 private:
  ProgramFolder& folder_;
  std::vector<std::string> names_;
  std::vector<std::string> waiting_;
  std::size_t budget_;
  std::size_t waiting_bytes_ = 0;
};
