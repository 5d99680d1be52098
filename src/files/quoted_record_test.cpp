#include "files/quoted_record.h"

#include <gtest/gtest.h>

TEST(QuotedRecord, RoundTripKeepsPadding) {
  std::string line = format_record({"Hello", "page_01.htm", "        12", "     5", "Hello"});
  EXPECT_EQ(line, R"("Hello","page_01.htm","        12","     5","Hello")");
  EXPECT_EQ(parse_record(line),
            (std::vector<std::string>{"Hello", "page_01.htm", "        12", "     5", "Hello"}));
}

TEST(QuotedRecord, EmptyFieldsAndCommasInside) {
  EXPECT_EQ(parse_record(R"("a,b","","c")"), (std::vector<std::string>{"a,b", "", "c"}));
  EXPECT_TRUE(parse_record("").empty());
}

namespace {

// The rule, byte by byte: quotes alternately open and close a field; text
// outside quotes is dropped; a quote left open runs to the end.
std::vector<std::string> fields_by_bytes(const std::string& line) {
  std::vector<std::string> fields;
  bool inside = false;
  std::string field;
  for (char c : line) {
    if (c == '"') {
      if (inside) fields.push_back(field);
      field.clear();
      inside = !inside;
    } else if (inside) {
      field += c;
    }
  }
  if (inside) fields.push_back(field);
  return fields;
}

}  // namespace

// Lines of every length around the eight-byte steps, quotes at every place,
// bytes that differ from a quote in one bit, and an open quote at the end.
TEST(QuotedRecord, SplitsLikeTheByteRuleAtEveryOffset) {
  const std::string alphabet = std::string("\"\"\",a \x02\xA2\xFF#!b") + '\0';
  std::uint32_t state = 12345;
  for (int n = 0; n < 20000; ++n) {
    state = state * 1664525u + 1013904223u;
    std::string line(state % 40, ' ');
    for (char& c : line) {
      state = state * 1664525u + 1013904223u;
      c = alphabet[(state >> 16) % alphabet.size()];
    }
    EXPECT_EQ(parse_record(line), fields_by_bytes(line)) << line;
  }
  EXPECT_EQ(parse_record(R"("page_01.htm","         1","open)"),
            (std::vector<std::string>{"page_01.htm", "         1", "open"}));
}
