/*
 * Holds lines for many files in memory and appends them file by file when their total passes the
 * budget, so at most one file is open at a time.
 */
#include "words/file_spool.h"

#include "files/line_file.h"

FileSpool::FileSpool(ProgramFolder& folder, std::vector<std::string> names, std::size_t budget)
    : folder_(folder), names_(std::move(names)), waiting_(names_.size()), budget_(budget) {
  // Each writer is destroyed at once, so opening it only leaves the file empty and ready for later
  // appends.
  for (const std::string& name : names_) LineWriter created(folder_, name);
}

FileSpool::~FileSpool() { flush(); }

void FileSpool::write(std::size_t file, std::string_view line) {
  std::string& waiting = waiting_[file];
  waiting.append(line);
  waiting.append("\r\n");
  waiting_bytes_ += line.size() + 2;
  // One line may carry the total past the budget before the flush: with a budget of 8, lines of 3
  // bytes plus CR LF flush on the second line, at 10 bytes.
  if (waiting_bytes_ > budget_) flush();
}

void FileSpool::flush() {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (waiting_[i].empty()) continue;
    LineWriter writer(folder_, names_[i], LineWriter::Mode::append);
    writer.write_raw(waiting_[i]);
    // Swapping with an empty string frees the buffer's memory, which clear() would keep.
    std::string().swap(waiting_[i]);
  }
  waiting_bytes_ = 0;
}
