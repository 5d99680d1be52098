#include "staging/text_decoder.h"

#include <string_view>

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16_le_mark = "\xFF\xFE";
constexpr std::string_view utf16_be_mark = "\xFE\xFF";
constexpr std::uint32_t replacement_character = 0xFFFD;

bool is_high_surrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Whether more bytes could still make `head` one of the marks.
bool may_become_mark(std::string_view head) {
  for (std::string_view mark : {utf8_mark, utf16_le_mark, utf16_be_mark}) {
    if (head.size() < mark.size() && mark.substr(0, head.size()) == head) return true;
  }
  return false;
}

}  // namespace

void TextDecoder::feed(const char* bytes, std::size_t count, std::string& out) {
  if (encoding_ == Encoding::undecided) {
    while (count > 0 && may_become_mark(head_)) {
      head_ += *bytes++;
      --count;
    }
    if (may_become_mark(head_)) return;
    decide(out);
  }
  if (encoding_ == Encoding::bytes) {
    pass_bytes(bytes, count, out);
  } else {
    feed_utf16(bytes, count, out);
  }
}

void TextDecoder::finish(std::string& out) {
  if (encoding_ == Encoding::undecided) decide(out);
  if (high_surrogate_ != 0) append_utf8(out, replacement_character);
  high_surrogate_ = 0;
  odd_byte_ = -1;
}

// The start is a mark or is not: a UTF-8 mark is dropped, a UTF-16 mark sets
// the decoding, and any other start is text.
void TextDecoder::decide(std::string& out) {
  encoding_ = head_ == utf16_le_mark   ? Encoding::utf16_le
              : head_ == utf16_be_mark ? Encoding::utf16_be
                                       : Encoding::bytes;
  if (encoding_ == Encoding::bytes && head_ != utf8_mark)
    pass_bytes(head_.data(), head_.size(), out);
  head_.clear();
}

void TextDecoder::pass_bytes(const char* bytes, std::size_t count, std::string& out) {
  check_.feed(bytes, count);
  out.append(bytes, count);
}

void TextDecoder::feed_utf16(const char* bytes, std::size_t count, std::string& out) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t byte = static_cast<unsigned char>(bytes[i]);
    if (odd_byte_ < 0) {
      odd_byte_ = static_cast<int>(byte);
      continue;
    }
    const auto first = static_cast<std::uint32_t>(odd_byte_);
    odd_byte_ = -1;
    take_unit(encoding_ == Encoding::utf16_le ? byte << 8 | first : first << 8 | byte, out);
  }
}

// One 16-bit unit: a character, or half of a surrogate pair. A surrogate
// without its partner becomes U+FFFD.
void TextDecoder::take_unit(std::uint32_t unit, std::string& out) {
  if (high_surrogate_ != 0) {
    const std::uint32_t high = high_surrogate_;
    high_surrogate_ = 0;
    if (is_low_surrogate(unit)) {
      append_utf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
      return;
    }
    append_utf8(out, replacement_character);
  }
  if (is_high_surrogate(unit)) {
    high_surrogate_ = unit;
  } else {
    append_utf8(out, is_low_surrogate(unit) ? replacement_character : unit);
  }
}
