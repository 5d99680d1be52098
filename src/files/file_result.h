// The outcome of one file operation: done, no such file or folder, or failed
// for another reason, with the system's own words for it.
#pragma once

#include <string>
#include <system_error>

class [[nodiscard]] FileResult {
 public:
  enum class Kind { ok, not_found, failed };

  static FileResult done() { return {}; }
  static FileResult missing() { return FileResult(Kind::not_found, "No such file or directory"); }
  static FileResult failure(std::string reason) { return FileResult(Kind::failed, std::move(reason)); }
  // ok when `error` holds no error; a missing file or folder reads as not_found.
  static FileResult from(const std::error_code& error);
  // The reason of the last failed system call (errno).
  static FileResult from_last_error();

  FileResult() = default;
  bool ok() const { return kind_ == Kind::ok; }
  Kind kind() const { return kind_; }
  const std::string& reason() const { return reason_; }

 private:
  FileResult(Kind kind, std::string reason) : kind_(kind), reason_(std::move(reason)) {}

  Kind kind_ = Kind::ok;
  std::string reason_;
};
