/*
 * Checks the text helpers on their edge cases: tabs survive trimming, only ASCII letters fold,
 * long text is kept whole, and lines pad to the next 14-column zone.
 */
#include "files/text.h"

#include <gtest/gtest.h>

TEST(Text, TrimmingRemovesBlanksOnly) {
  EXPECT_EQ(trim_blanks("  a b  "), "a b");
  EXPECT_EQ(trim_blanks("\ta\t"), "\ta\t");
  EXPECT_EQ(ltrim_blanks("  x "), "x ");
  EXPECT_EQ(rtrim_blanks("  x "), "  x");
  EXPECT_EQ(trim_blanks("    "), "");
}

TEST(Text, LowerCasingChangesAsciiLettersOnly) {
  EXPECT_EQ(lower_ascii("AbZ@[`\xC3\x9C"), "abz@[`\xC3\x9C");
  EXPECT_TRUE(contains_ignoring_case("a </HtMl> b", "</html>"));
  EXPECT_TRUE(contains_ignoring_case("x", ""));
  EXPECT_FALSE(contains_ignoring_case("</htm", "</html>"));
  EXPECT_FALSE(contains_ignoring_case("<\xC3\x9C>", "<\xC3\xBC>"));  // only ASCII letters fold
}

TEST(Text, NumbersAndFields) {
  EXPECT_EQ(console_number(3), " 3");
  EXPECT_EQ(console_number(-3), "-3");
  EXPECT_EQ(right_align("12", 5), "   12");
  EXPECT_EQ(right_align("123456", 5), "123456");
  EXPECT_EQ(zero_padded(57, 8), "00000057");
}

TEST(Text, PrintZonesStartAtColumns15And29) {
  struct Case {
    std::string line;
    std::size_t padded_length;
  } cases[] = {{" 1", 14}, {"Windows-54936", 14}, {"12345678901234", 14}, {"123456789012345", 28}};
  for (auto& c : cases) {
    std::string line = c.line;
    pad_to_print_zone(line);
    EXPECT_EQ(line.size(), c.padded_length) << c.line;
  }
}
