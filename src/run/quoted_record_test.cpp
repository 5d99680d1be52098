/*
 * Checks that padding blanks survive a format and parse round trip, that commas inside quotes stay
 * in a field, and that an empty line gives no fields.
 */
#include "run/quoted_record.h"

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
