// Line files: text files read and written line by line.
//
// Reading accepts LF, CR LF or a lone CR as line end and drops it, delivers a
// last line without line end, and reads a missing file as a file without
// lines. Writing ends every line with CR LF. Bytes pass unchanged. A file
// that cannot be read or written is noted as the folder's failure (see
// ProgramFolder::failure), which stops the run at its next check.
#pragma once

#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_stream.h"
#include "files/program_folder.h"

class LineReader {
 public:
  // `path` is a command-style path inside the program folder.
  LineReader(const ProgramFolder& folder, std::string_view path);
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Fills `line` with the next line; false at the end of the file.
  bool next(std::string& line);
  bool is_open() const { return file_ && file_->is_open(); }

 private:
  bool refill();
  void reserve_rest_of_line(std::string& line);

  // Nothing for a path that leads outside the program folder.
  std::optional<FileReader> file_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool skip_lf_ = false;
};

class LineWriter {
 public:
  enum class Mode { create, append };

  // Creates or empties the file (or appends to it). A file that cannot be
  // opened swallows what is written; result() tells.
  LineWriter(ProgramFolder& folder, std::string_view path, Mode mode = Mode::create);
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  // Writes `line` followed by CR LF.
  void write(std::string_view line);
  // Writes the parts one after the other as one line, followed by CR LF,
  // without building the line as a string first.
  void write_parts(std::initializer_list<std::string_view> parts);
  // Writes bytes as they are, without a line end.
  void write_raw(std::string_view bytes);
  void close();
  bool is_open() const { return file_.is_open(); }
  // The lines ended so far (by `write` and `write_parts`).
  std::size_t lines_written() const { return lines_written_; }
  // The first failure of opening, writing or closing the file, else ok.
  const FileResult& result() const { return file_.result(); }

 private:
  void append(std::string_view bytes);
  void flush();

  FileWriter file_;
  // Bytes not yet handed to the file: the first `filled_` of `buffer_`.
  std::unique_ptr<char[]> buffer_;
  std::size_t filled_ = 0;
  std::size_t lines_written_ = 0;
};

// All lines of a line file; for small listing files only.
std::vector<std::string> read_lines(const ProgramFolder& folder, std::string_view path);
