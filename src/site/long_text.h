// Text built part by part, such as one text line of a search page: held in
// memory up to `held_bytes`, appended to a work file beyond, so that a text
// line of any length costs no more memory than that.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "files/file_stream.h"
#include "files/line_file.h"

class LongText {
 public:
  static constexpr std::size_t held_bytes = std::size_t{1} << 20;

  // `spill` is the work file's host path; one file per LongText.
  LongText(ProgramFolder& folder, std::filesystem::path spill)
      : folder_(folder), spill_path_(std::move(spill)) {}

  void append(std::string_view part) {
    held_ += part;
    if (held_.size() >= held_bytes) spill_held();
  }
  // Starts an empty text.
  void clear();
  std::size_t size() const { return spilled_bytes_ + held_.size(); }
  bool spilled() const { return spilled_ != nullptr; }
  // The whole text while it is not spilled.
  const std::string& held() const { return held_; }

  // Writes the text, then `end`, as one line of `out`.
  void write_line(LineWriter& out, std::string_view end);
  // Opens the whole text for reading from its work file; once spilled only.
  void open(std::ifstream& in);

 private:
  void spill_held();
  void close_spill();

  ProgramFolder& folder_;
  std::filesystem::path spill_path_;
  std::string held_;
  std::unique_ptr<FileWriter> spilled_;
  std::size_t spilled_bytes_ = 0;
};
