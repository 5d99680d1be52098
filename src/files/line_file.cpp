#include "files/line_file.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t buffer_size = 1 << 16;
// A line that grows to this size is measured to its end and sized once.
constexpr std::size_t measured_line_size = 1 << 20;

// Offset of the first CR or LF in the bytes, or `length` when there is none.
std::size_t line_end_offset(const char* start, std::size_t length) {
  const void* lf = std::memchr(start, '\n', length);
  std::size_t limit = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : length;
  const void* cr = std::memchr(start, '\r', limit);
  return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - start) : limit;
}

}  // namespace

LineReader::LineReader(const ProgramFolder& folder, std::string_view path) {
  if (auto host = folder.resolve(path)) file_.emplace(folder, *host);
  if (is_open()) buffer_.resize(buffer_size);
}

bool LineReader::refill() {
  if (!is_open()) return false;
  begin_ = 0;
  end_ = file_->read(buffer_.data(), buffer_.size());
  return end_ > 0;
}

// Sizes `line` for the rest of the line that follows the buffer: a long line
// grown step by step would hold up to three times its bytes at once. The
// rest is read ahead once, then read again from where it starts.
void LineReader::reserve_rest_of_line(std::string& line) {
  const std::streamoff resume = file_->position();
  std::vector<char> ahead(buffer_size);
  std::size_t rest = 0;
  while (std::size_t count = file_->read(ahead.data(), ahead.size())) {
    const std::size_t cut = line_end_offset(ahead.data(), count);
    rest += cut;
    if (cut < count) break;
  }
  file_->seek(resume);
  line.reserve(line.size() + rest);
}

bool LineReader::next(std::string& line) {
  line.clear();
  bool any = false;
  bool measured = false;
  for (;;) {
    if (begin_ == end_ && !refill()) return any;
    if (skip_lf_) {
      skip_lf_ = false;
      if (buffer_[begin_] == '\n') {
        ++begin_;
        continue;
      }
    }
    any = true;
    const char* start = buffer_.data() + begin_;
    std::size_t length = end_ - begin_;
    std::size_t cut = line_end_offset(start, length);
    line.append(start, cut);
    begin_ += cut;
    if (cut < length) {
      skip_lf_ = start[cut] == '\r';
      ++begin_;
      return true;
    }
    if (!measured && line.size() >= measured_line_size) {
      reserve_rest_of_line(line);
      measured = true;
    }
  }
}

namespace {

FileWriter writer_for(ProgramFolder& folder, std::string_view path, bool append) {
  if (auto host = folder.resolve(path)) return FileWriter(folder, *host, append);
  return FileWriter(folder, folder.root() / host_path(path),
                    FileResult::failure("The path leads outside the program folder"));
}

}  // namespace

LineWriter::LineWriter(ProgramFolder& folder, std::string_view path, Mode mode)
    : file_(writer_for(folder, path, mode == Mode::append)), buffer_(new char[buffer_size]) {}

LineWriter::~LineWriter() { close(); }

void LineWriter::write(std::string_view line) {
  append(line);
  append("\r\n");
  ++lines_written_;
}

void LineWriter::write_parts(std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) append(part);
  append("\r\n");
  ++lines_written_;
}

void LineWriter::write_raw(std::string_view bytes) { append(bytes); }

// A plain copy into the buffer: lines are written in many small parts.
void LineWriter::append(std::string_view bytes) {
  if (bytes.empty()) return;
  if (filled_ + bytes.size() > buffer_size) {
    flush();
    if (bytes.size() > buffer_size) return file_.put(bytes.data(), bytes.size());
  }
  std::memcpy(buffer_.get() + filled_, bytes.data(), bytes.size());
  filled_ += bytes.size();
}

void LineWriter::flush() {
  if (filled_ > 0) file_.put(buffer_.get(), filled_);
  filled_ = 0;
}

void LineWriter::close() {
  flush();
  file_.close();
}

std::vector<std::string> read_lines(const ProgramFolder& folder, std::string_view path) {
  std::vector<std::string> lines;
  LineReader reader(folder, path);
  for (std::string line; reader.next(line);) lines.push_back(line);
  return lines;
}
