// The bytes of one file, written or read through the folder layer. Every
// failure of the system is noted as the folder's (ProgramFolder::note), so
// the run stops at its next check; a writer keeps its first failure and
// drops the bytes after it. Line files and record files are built on these.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>

#include "files/file_result.h"
#include "files/program_folder.h"

class FileWriter {
 public:
  // Creates or empties the file (or appends to it).
  FileWriter(ProgramFolder& folder, std::filesystem::path host, bool append);
  // A file that cannot be written at all: `refusal` is noted and kept.
  FileWriter(ProgramFolder& folder, std::filesystem::path host, const FileResult& refusal);
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void put(const char* bytes, std::size_t count);
  // Hands the bytes to the system and closes the file.
  void close();

  bool is_open() const { return stream_.is_open(); }
  // The first failure of opening, writing or closing the file, else ok.
  const FileResult& result() const { return result_; }
  const std::filesystem::path& host() const { return host_; }

 private:
  ProgramFolder& folder_;
  std::filesystem::path host_;
  FileResult result_;
  std::ofstream stream_;
};

class FileReader {
 public:
  // A missing file reads as a file without bytes.
  FileReader(const ProgramFolder& folder, std::filesystem::path host);
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // Reads up to `count` bytes; how many it read, 0 at the end.
  std::size_t read(char* bytes, std::size_t count);
  // The place of the next byte to read, and going back (or on) to one.
  std::streamoff position();
  void seek(std::streamoff position);
  bool is_open() const { return stream_.is_open(); }

 private:
  const ProgramFolder& folder_;
  std::filesystem::path host_;
  std::ifstream stream_;
};
