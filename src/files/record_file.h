// Record files: fixed-size records written and read as this machine's bytes.
// They hold the typed lists a run passes between its steps and live only
// while that run. They go through the folder layer, so a failed open, write
// or close is noted as the folder's failure like that of any other file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <type_traits>
#include <utility>
#include <vector>

#include "files/file_stream.h"
#include "files/program_folder.h"

namespace record_file {
// Records moved to or from the file at once.
constexpr std::size_t batch_bytes = std::size_t{1} << 16;
}  // namespace record_file

template <typename Record>
class RecordWriter {
  static_assert(std::is_trivially_copyable<Record>::value, "records are written as bytes");

 public:
  // Creates or empties the file.
  RecordWriter(ProgramFolder& folder, std::filesystem::path host)
      : file_(folder, std::move(host), false) {
    batch_.reserve(batch_records);
  }
  ~RecordWriter() { close(); }
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  void add(const Record& record) {
    batch_.push_back(record);
    if (batch_.size() == batch_records) flush();
  }

  void close() {
    flush();
    file_.close();
  }

  const std::filesystem::path& host() const { return file_.host(); }

 private:
  static constexpr std::size_t batch_records =
      std::max<std::size_t>(1, record_file::batch_bytes / sizeof(Record));

  void flush() {
    file_.put(reinterpret_cast<const char*>(batch_.data()), batch_.size() * sizeof(Record));
    batch_.clear();
  }

  FileWriter file_;
  std::vector<Record> batch_;
};

template <typename Record>
class RecordReader {
  static_assert(std::is_trivially_copyable<Record>::value, "records are read as bytes");

 public:
  // A missing file reads as a file without records.
  RecordReader(const ProgramFolder& folder, std::filesystem::path host)
      : file_(folder, std::move(host)) {}
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // The next record, or nullptr at the end; valid until the next call.
  const Record* next() {
    if (at_ == batch_.size() && !refill()) return nullptr;
    return &batch_[at_++];
  }

 private:
  static constexpr std::size_t batch_records =
      std::max<std::size_t>(1, record_file::batch_bytes / sizeof(Record));

  bool refill() {
    batch_.resize(batch_records);
    const std::size_t bytes =
        file_.read(reinterpret_cast<char*>(batch_.data()), batch_records * sizeof(Record));
    batch_.resize(bytes / sizeof(Record));
    at_ = 0;
    return !batch_.empty();
  }

  FileReader file_;
  std::vector<Record> batch_;
  std::size_t at_ = 0;
};
