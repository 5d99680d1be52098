/*
 * Checks TextDecoder on byte-order marks, UTF-16 in both byte orders, surrogates and UTF-8
 * validity. Each case goes through decode, which feeds the bytes in pieces of a fixed size and
 * then calls finish, so every expectation must hold whether a mark, a UTF-16 unit or a multi-byte
 * character is split across feed calls or arrives in one.
 */
#include "staging/text_decoder.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

struct Decoded {
  std::string text;
  bool valid;
};

// Decodes `bytes` fed in pieces of `piece` bytes.
Decoded decode(const std::string& bytes, std::size_t piece) {
  TextDecoder decoder;
  std::string out;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    // The last piece takes what is left: 5 bytes in pieces of 2 are fed as 2, 2 and 1.
    decoder.feed(bytes.data() + at, std::min(piece, bytes.size() - at), out);
  }
  // finish must come after the last feed: it lets out a mark-sized start still held and turns an
  // unpaired high surrogate into U+FFFD.
  decoder.finish(out);
  return {out, decoder.valid_utf8()};
}

TEST(TextDecoder, MarksUtf16AndValidity) {
  const struct {
    const char* what;
    // Cases with zero bytes use the s suffix so the std::string keeps them instead of stopping at
    // the first zero.
    std::string bytes;
    std::string text;
    bool valid;
  } cases[] = {
      {"plain ASCII", "abc\r\n", "abc\r\n", true},
      {"empty", "", "", true},
      {"UTF-8 mark dropped", "\xEF\xBB\xBFmark10 \xC3\xA9", "mark10 \xC3\xA9", true},
      {"mark alone", "\xEF\xBB\xBF", "", true},
      {"a mark later in the text stays", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF", true},
      {"start like a mark, then not", "\xEF\xBBx", "\xEF\xBBx", false},
      {"start of a mark only", "\xEF", "\xEF", false},
      {"UTF-16 LE", "\xFF\xFEh\0\xE9\0\r\0\n\0\x14\x20"s, "h\xC3\xA9\r\n\xE2\x80\x94", true},
      {"UTF-16 BE", "\xFE\xFF\0h\x04\x10\0\n"s, "h\xD0\x90\n", true},
      {"surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80", true},
      {"unpaired high, then a letter", "\xFF\xFE\x3D\xD8x\0"s, "\xEF\xBF\xBDx", true},
      {"unpaired low", "\xFE\xFF\xDC\x00\0y"s, "\xEF\xBF\xBDy", true},
      {"high surrogate at the end", "\xFF\xFEx\0\x3D\xD8"s, "x\xEF\xBF\xBD", true},
      {"odd last byte dropped", "\xFF\xFEx\0y"s, "x", true},
      {"UTF-16 without a mark is bytes", "h\0i\0"s, "h\0i\0"s, true},
      {"Latin-1", "caf\xE9", "caf\xE9", false},
      {"overlong", "\xC0\xAF", "\xC0\xAF", false},
      {"surrogate in UTF-8", "\xED\xA0\x80", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80", false},
      {"cut at the end", "ab\xE2\x80", "ab\xE2\x80", false},
      {"four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", true},
  };
  for (const auto& c : cases) {
    // Pieces of 1, 2 and 3 split the 2- and 3-byte marks and the units at each offset; 64 exceeds
    // every case, which then arrives whole.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{64}}) {
      Decoded got = decode(c.bytes, piece);
      EXPECT_EQ(got.text, c.text) << c.what << ", pieces of " << piece;
      EXPECT_EQ(got.valid, c.valid) << c.what << ", pieces of " << piece;
    }
  }
}

}  // namespace
