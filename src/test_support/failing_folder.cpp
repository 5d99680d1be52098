/*
 * Overrides the folder layer's file operations so a test can make chosen ones fail. fail records
 * an operation and a path fragment, fails matches them by substring of the path text, and each
 * override either returns an injected failure or forwards to ProgramFolder. Most failures carry
 * the disk-full text and go through note with the action and path; remove and publish faults
 * return a bare failure.
 */
#include "test_support/failing_folder.h"

#include <algorithm>

namespace fs = std::filesystem;

void FailingFolder::fail(Operation operation, std::string path_part) {
  faults_.push_back({operation, std::move(path_part)});
}

bool FailingFolder::fails(Operation operation, const fs::path& host) const {
  std::string text = host_text(host);
  return std::any_of(faults_.begin(), faults_.end(), [&](const Fault& fault) {
    // A fragment such as "txt_wrk" hits every path that holds it; faults are never removed and a
    // duplicate changes nothing.
    return fault.operation == operation && text.find(fault.path_part) != std::string::npos;
  });
}

FileResult FailingFolder::injected(std::string_view action, const fs::path& host) const {
  return note(FileResult::failure("No space left on device"), action, host);
}

FileResult FailingFolder::open_for_reading(const fs::path& host, std::ifstream& stream) const {
  if (fails(Operation::read, host)) return injected("read", host);
  return ProgramFolder::open_for_reading(host, stream);
}

// A write that fails leaves the stream failed, as a full disk does.
FileResult FailingFolder::open_for_writing(const fs::path& host, std::ofstream& stream,
                                           bool append) {
  // An open fault fails before any file is made; a write fault lets the open succeed and then sets
  // badbit so later writes fail.
  if (fails(Operation::open, host)) return injected("write", host);
  FileResult opened = ProgramFolder::open_for_writing(host, stream, append);
  if (opened.ok() && fails(Operation::write, host)) stream.setstate(std::ios::badbit);
  return opened;
}

FileResult FailingFolder::finish_writing(const fs::path& host, std::ofstream& stream) {
  FileResult finished = ProgramFolder::finish_writing(host, stream);
  // A close fault is checked only after the real finish succeeded, so the file is written and
  // closed yet reported as failed.
  if (finished.ok() && fails(Operation::close, host)) return injected("write", host);
  return finished;
}

// Like the real one, a failed delete is left to the caller to note.
FileResult FailingFolder::remove_file(const fs::path& host) {
  // A remove fault hits only an existing file; a missing one goes to the real remove.
  if (fails(Operation::remove, host) && is_file(host)) {
    return FileResult::failure("No space left on device");
  }
  return ProgramFolder::remove_file(host);
}

FileResult FailingFolder::rename(const fs::path& from, const fs::path& to) {
  // Rename and copy faults match on the destination; rename's failure names the source, copy's the
  // destination.
  if (fails(Operation::rename, to)) return injected("rename", from);
  return ProgramFolder::rename(from, to);
}

FileResult FailingFolder::copy_file(const fs::path& from, const fs::path& to) {
  if (fails(Operation::copy, to)) return injected("write", to);
  return ProgramFolder::copy_file(from, to);
}

FileResult FailingFolder::check_replaceable(const fs::path& published) {
  if (fails(Operation::publish, published)) return FileResult::failure("Permission denied");
  return ProgramFolder::check_replaceable(published);
}
