// The body line of one text line of a search page, built part by part and
// written out whole once the line ends (or left out). It is held in memory up
// to `held_bytes`; beyond that its parts go to a work file, so a text line of
// any length costs no more than that.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "files/file_stream.h"
#include "files/line_file.h"

class SearchBodyLine {
 public:
  static constexpr std::size_t held_bytes = std::size_t{1} << 20;

  SearchBodyLine(ProgramFolder& folder, std::filesystem::path spill)
      : folder_(folder), spill_path_(std::move(spill)) {}

  void append(std::string_view part) {
    held_ += part;
    if (held_.size() >= held_bytes) spill_held();
  }
  // Starts an empty line.
  void clear();
  // Writes the line, then `end`, as one line of `out`.
  void write(LineWriter& out, std::string_view end);

 private:
  void spill_held();

  ProgramFolder& folder_;
  std::filesystem::path spill_path_;
  std::string held_;
  std::unique_ptr<FileWriter> spilled_;
};
