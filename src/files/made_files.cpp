/*
 * Holds a set of names in memory under one mutex and mirrors it into a record file. keep_on_disk
 * takes over an earlier run's names and rewrites the file; add appends and flushes each new name,
 * or rewrites the file when none is open; close leaves the remaining names in the file or removes
 * it. drop changes memory only, so the file catches up at the next rewrite.
 */
#include "files/made_files.h"

#include <cerrno>

#include "files/new_file.h"

namespace fs = std::filesystem;

namespace {

// A name of the folder itself: no separator, no "." or "..".
bool plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

bool is_plain_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

std::error_code last_error() {
  // A stream can fail without setting errno; EIO is then reported, so a failure never returns an
  // empty error code.
  return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

}  // namespace

std::error_code MadeFiles::keep_on_disk(const fs::path& record) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::ifstream earlier;
  if (is_plain_file(record)) earlier.open(record, std::ios::binary);
  for (std::string line; std::getline(earlier, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Empty lines and names holding a separator, "." or ".." are skipped, so only entries directly
    // in the folder are taken over.
    if (plain_name(line)) names_.insert(line);
  }
  record_ = record;
  // With no names held, no file is written, so a run that makes nothing writes no record.
  return names_.empty() ? std::error_code() : write_anew();
}

// Written afresh and held open for appending: the names held, one per line.
// Only a record file of the program's is replaced, never a link or a folder.
std::error_code MadeFiles::write_anew() {
  out_.close();
  std::error_code ec;
  if (fs::exists(fs::symlink_status(*record_, ec))) {
    if (!is_plain_file(*record_)) return std::make_error_code(std::errc::file_exists);
    fs::remove(*record_, ec);
  }
  if ((ec = create_new_file(*record_))) return ec;
  errno = 0;
  out_.open(*record_, std::ios::binary | std::ios::app);
  for (const std::string& name : names_) out_ << name << "\r\n";
  if (!out_.flush()) return last_error();
  return {};
}

std::error_code MadeFiles::add(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A name already held, or a record not kept on disk, needs no write.
  if (!names_.insert(name).second || !record_) return {};
  if (!out_.is_open()) return write_anew();
  errno = 0;
  if (out_ << name << "\r\n" && out_.flush()) return {};
  return last_error();
}

bool MadeFiles::holds(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return names_.count(name) > 0;
}

void MadeFiles::drop(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  names_.erase(name);
}

void MadeFiles::close() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!record_) return;
  std::error_code ec;
  if (names_.empty() && out_.is_open()) {
    out_.close();
    fs::remove(*record_, ec);
  } else if (!names_.empty()) {
    (void)write_anew();
    out_.close();
  }
  record_.reset();
}
