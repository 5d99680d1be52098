// Tells whether a byte stream, fed in pieces, is valid UTF-8: no stray
// continuation byte, no overlong form, no surrogate, nothing above U+10FFFF,
// no character cut off at the end.
#pragma once

#include <cstddef>
#include <string>

class Utf8Check {
 public:
  void feed(const char* bytes, std::size_t count);
  // Whether everything fed so far is valid UTF-8 and ends between characters.
  bool valid() const { return !broken_ && pending_ == 0; }

 private:
  void take(unsigned char byte);

  bool broken_ = false;
  // Continuation bytes still due for the current character.
  int pending_ = 0;
  // The range the next continuation byte must lie in (narrower after the
  // lead bytes E0, ED, F0 and F4).
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
};

// Appends the UTF-8 form of `code_point` (at most U+10FFFF) to `out`.
void append_utf8(std::string& out, unsigned code_point);
