// Record files: fixed-size records written and read as this machine's bytes.
// They hold the typed lists a run passes between its steps and live only
// while that run. They go through the folder layer, so a failed open, write
// or close is noted as the folder's failure like that of any other file.
#pragma once

#include <cerrno>
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <type_traits>
#include <vector>

#include "files/program_folder.h"

namespace record_file {
// Records moved to or from the stream at once.
constexpr std::size_t batch_bytes = std::size_t{1} << 16;
}  // namespace record_file

template <typename Record>
class RecordWriter {
  static_assert(std::is_trivially_copyable<Record>::value, "records are written as bytes");

 public:
  // Creates or empties the file.
  RecordWriter(ProgramFolder& folder, std::filesystem::path host)
      : folder_(folder), host_(std::move(host)) {
    result_ = folder_.open_for_writing(host_, stream_, false);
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
    if (!stream_.is_open()) return;
    FileResult finished = folder_.finish_writing(host_, stream_);
    if (result_.ok()) result_ = finished;
  }

  const std::filesystem::path& host() const { return host_; }

 private:
  static constexpr std::size_t batch_records =
      std::max<std::size_t>(1, record_file::batch_bytes / sizeof(Record));

  // A failed write is noted once; the records after it are dropped.
  void flush() {
    if (!batch_.empty() && stream_.is_open() && result_.ok()) {
      errno = 0;
      if (!stream_.write(reinterpret_cast<const char*>(batch_.data()),
                         static_cast<std::streamsize>(batch_.size() * sizeof(Record)))) {
        result_ = folder_.note(FileResult::from_last_error(), "write", host_);
      }
    }
    batch_.clear();
  }

  ProgramFolder& folder_;
  std::filesystem::path host_;
  FileResult result_;
  std::ofstream stream_;
  std::vector<Record> batch_;
};

template <typename Record>
class RecordReader {
  static_assert(std::is_trivially_copyable<Record>::value, "records are read as bytes");

 public:
  // A missing file reads as a file without records.
  RecordReader(const ProgramFolder& folder, std::filesystem::path host)
      : folder_(folder), host_(std::move(host)) {
    (void)folder_.open_for_reading(host_, stream_);
  }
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
    if (!stream_.is_open()) return false;
    batch_.resize(batch_records);
    errno = 0;
    stream_.read(reinterpret_cast<char*>(batch_.data()),
                 static_cast<std::streamsize>(batch_records * sizeof(Record)));
    if (stream_.bad()) (void)folder_.note(FileResult::from_last_error(), "read", host_);
    batch_.resize(static_cast<std::size_t>(stream_.gcount()) / sizeof(Record));
    at_ = 0;
    return !batch_.empty();
  }

  const ProgramFolder& folder_;
  std::filesystem::path host_;
  std::ifstream stream_;
  std::vector<Record> batch_;
  std::size_t at_ = 0;
};
