#include "files/file_result.h"

#include <cerrno>

FileResult FileResult::from(const std::error_code& error) {
  if (!error) return done();
  if (error == std::errc::no_such_file_or_directory) return FileResult(Kind::not_found, error.message());
  return failure(error.message());
}

// A stream that failed may leave errno untouched: then the reason is plain.
FileResult FileResult::from_last_error() {
  int number = errno;
  if (number == 0) return failure("the system gave no reason");
  return from(std::error_code(number, std::generic_category()));
}
