/*
 * Validates UTF-8 byte by byte with a small state (continuation bytes still due and the range the
 * next one must lie in), and encodes code points as UTF-8.
 */
#include "staging/utf8_check.h"

#include <string>

namespace {

// A lead byte's continuation count and the range of its first continuation
// byte; count -1 for a byte that cannot begin a character.
struct Lead {
  int count;
  unsigned char low;
  unsigned char high;
};

// Below C2 and not ASCII is a continuation byte or the start of an overlong two-byte form; E0 and
// F0 narrow the next byte against overlong forms, ED against surrogates, F4 against values above
// U+10FFFF, and F5 up never begin a character.
Lead lead_of(unsigned char byte) {
  if (byte < 0x80) return {0, 0x80, 0xBF};
  if (byte < 0xC2) return {-1, 0, 0};
  if (byte < 0xE0) return {1, 0x80, 0xBF};
  if (byte == 0xE0) return {2, 0xA0, 0xBF};
  if (byte == 0xED) return {2, 0x80, 0x9F};
  if (byte < 0xF0) return {2, 0x80, 0xBF};
  if (byte == 0xF0) return {3, 0x90, 0xBF};
  if (byte < 0xF4) return {3, 0x80, 0xBF};
  if (byte == 0xF4) return {3, 0x80, 0x8F};
  return {-1, 0, 0};
}

}  // namespace

void Utf8Check::feed(const char* bytes, std::size_t count) {
  // Once broken_ is set the loop stops, so a broken stream stays broken whatever is fed later.
  for (std::size_t i = 0; i < count && !broken_; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // An ASCII byte between characters needs no state change.
    if (pending_ == 0 && byte < 0x80) continue;
    take(byte);
  }
}

void Utf8Check::take(unsigned char byte) {
  if (pending_ > 0) {
    // Assigning is enough: feed stops at the first broken byte, so broken_ never returns to false.
    broken_ = byte < low_ || byte > high_;
    --pending_;
    // Only the first continuation byte has a narrowed range; the following ones take the full 80
    // to BF.
    low_ = 0x80;
    high_ = 0xBF;
    return;
  }
  const Lead lead = lead_of(byte);
  broken_ = lead.count < 0;
  pending_ = lead.count;
  low_ = lead.low;
  high_ = lead.high;
}

// For example U+00E9 gives C0|3 = C3 and 80|29 = A9.
void append_utf8(std::string& out, unsigned code_point) {
  auto byte = [](unsigned value) { return static_cast<char>(value); };
  if (code_point < 0x80) {
    out += byte(code_point);
  } else if (code_point < 0x800) {
    out += byte(0xC0 | code_point >> 6);
    out += byte(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += byte(0xE0 | code_point >> 12);
    out += byte(0x80 | (code_point >> 6 & 0x3F));
    out += byte(0x80 | (code_point & 0x3F));
  } else {
    out += byte(0xF0 | code_point >> 18);
    out += byte(0x80 | (code_point >> 12 & 0x3F));
    out += byte(0x80 | (code_point >> 6 & 0x3F));
    out += byte(0x80 | (code_point & 0x3F));
  }
}
