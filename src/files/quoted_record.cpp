#include "files/quoted_record.h"

#include <cstdint>
#include <cstring>

// Sized once, then filled by plain copies: records are built in the hot loops.
void append_record(std::string& line, std::initializer_list<std::string_view> fields) {
  if (fields.size() == 0) return;
  std::size_t added = 3 * fields.size() - 1;  // two quotes per field, commas between
  for (std::string_view field : fields) added += field.size();
  std::size_t at = line.size();
  line.resize(at + added);
  char* out = &line[at];
  for (std::string_view field : fields) {
    if (out != &line[at]) *out++ = ',';
    *out++ = '"';
    if (!field.empty()) std::memcpy(out, field.data(), field.size());
    out += field.size();
    *out++ = '"';
  }
}

std::string format_record(std::initializer_list<std::string_view> fields) {
  std::string line;
  append_record(line, fields);
  return line;
}

namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "quote search reads bytes in little-endian words");

constexpr std::uint64_t each_byte = 0x0101010101010101ULL;
constexpr std::uint64_t low_bits = 0x7F7F7F7F7F7F7F7FULL;

// The top bit of every byte of the eight at `bytes` that is a double quote.
std::uint64_t quote_bits(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  const std::uint64_t x = word ^ (each_byte * static_cast<unsigned char>('"'));
  // A byte of x is zero exactly where the top bit of the result is set; no
  // carry crosses bytes, so no other byte is marked.
  return ~(((x & low_bits) + low_bits) | x | low_bits);
}

// Splits on the quotes eight bytes at a time: the quotes alternately open and
// close a field, and the text between them is the field.
class FieldSplitter {
 public:
  FieldSplitter(std::string_view line, std::vector<std::string_view>& fields)
      : line_(line), fields_(fields) {}

  void run() {
    std::size_t at = 0;
    for (; at + 8 <= line_.size(); at += 8) take(quote_bits(line_.data() + at), at);
    if (at < line_.size()) {
      char tail[8] = {};
      std::memcpy(tail, line_.data() + at, line_.size() - at);
      take(quote_bits(tail), at);
    }
    // A quote left open runs to the end of the line.
    if (inside_) fields_.emplace_back(line_.data() + start_, line_.size() - start_);
  }

 private:
  void take(std::uint64_t quotes, std::size_t base) {
    for (; quotes != 0; quotes &= quotes - 1) {
      const std::size_t at = base + static_cast<std::size_t>(__builtin_ctzll(quotes)) / 8;
      if (inside_) fields_.emplace_back(line_.data() + start_, at - start_);
      start_ = at + 1;
      inside_ = !inside_;
    }
  }

  std::string_view line_;
  std::vector<std::string_view>& fields_;
  std::size_t start_ = 0;
  bool inside_ = false;
};

}  // namespace

void parse_record(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  FieldSplitter(line, fields).run();
}

std::vector<std::string> parse_record(std::string_view line) {
  std::vector<std::string_view> views;
  parse_record(line, views);
  return std::vector<std::string>(views.begin(), views.end());
}
