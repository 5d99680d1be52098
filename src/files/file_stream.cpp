/*
 * FileWriter and FileReader wrap file streams that ProgramFolder opens, finishes and notes
 * failures for. A writer keeps the first failing result and skips puts after it; close keeps that
 * first failure over the finishing result. A reader notes only failures that leave the stream bad.
 */
#include "files/file_stream.h"

#include <cerrno>
#include <utility>

FileWriter::FileWriter(ProgramFolder& folder, std::filesystem::path host, bool append)
    : folder_(folder), host_(std::move(host)) {
  result_ = folder_.open_for_writing(host_, stream_, append);
}

FileWriter::FileWriter(ProgramFolder& folder, std::filesystem::path host, const FileResult& refusal)
    : folder_(folder), host_(std::move(host)), result_(folder_.note(refusal, "write", host_)) {}

void FileWriter::put(const char* bytes, std::size_t count) {
  if (!stream_.is_open() || !result_.ok()) return;
  // Cleared so that from_last_error does not report a reason left by an earlier call.
  errno = 0;
  if (stream_.write(bytes, static_cast<std::streamsize>(count))) return;
  result_ = folder_.note(FileResult::from_last_error(), "write", host_);
}

void FileWriter::close() {
  if (!stream_.is_open()) return;
  FileResult finished = folder_.finish_writing(host_, stream_);
  if (result_.ok()) result_ = finished;
}

FileReader::FileReader(const ProgramFolder& folder, std::filesystem::path host)
    : folder_(folder), host_(std::move(host)) {
  (void)folder_.open_for_reading(host_, stream_);
}

std::streamoff FileReader::position() {
  // A read past the end sets the fail bit, and tellg and seekg fail while it is set; clear lets
  // them work again.
  stream_.clear();
  return stream_.tellg();
}

void FileReader::seek(std::streamoff position) {
  stream_.clear();
  stream_.seekg(position);
}

std::size_t FileReader::read(char* bytes, std::size_t count) {
  if (!stream_.is_open()) return 0;
  errno = 0;
  stream_.read(bytes, static_cast<std::streamsize>(count));
  if (stream_.bad()) (void)folder_.note(FileResult::from_last_error(), "read", host_);
  return static_cast<std::size_t>(stream_.gcount());
}
