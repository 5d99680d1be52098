// Reads the bytes of an input text as UTF-8, block by block. A UTF-8
// byte-order mark at the very start is dropped; a text that starts with the
// UTF-16 mark FF FE (little-endian) or FE FF (big-endian) is converted to
// UTF-8 without it. Any other text passes as its bytes, and the decoder tells
// whether they were valid UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "staging/utf8_check.h"

class TextDecoder {
 public:
  // Appends to `out` the UTF-8 of `count` more bytes of the text.
  void feed(const char* bytes, std::size_t count, std::string& out);
  // Ends the text: a mark-sized start still held goes out as it is; in
  // UTF-16, an unpaired high surrogate becomes U+FFFD and an odd last byte
  // is dropped.
  void finish(std::string& out);
  // Whether the text (after its mark) was valid UTF-8; a UTF-16 text always
  // is once converted.
  bool valid_utf8() const { return encoding_ != Encoding::bytes || check_.valid(); }

 private:
  enum class Encoding { undecided, bytes, utf16_le, utf16_be };

  void decide(std::string& out);
  void pass_bytes(const char* bytes, std::size_t count, std::string& out);
  void feed_utf16(const char* bytes, std::size_t count, std::string& out);
  void take_unit(std::uint32_t unit, std::string& out);

  Encoding encoding_ = Encoding::undecided;
  // The first bytes, held until they show whether a mark begins the text.
  std::string head_;
  Utf8Check check_;
  // UTF-16: the first byte of a unit whose second has not come yet.
  int odd_byte_ = -1;
  // UTF-16: a high surrogate waiting for its low one; 0 when none waits.
  std::uint32_t high_surrogate_ = 0;
};
