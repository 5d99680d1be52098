/*
 * Pins the name formats by example: the pad's length sets the digit count, and an empty pad leaves
 * the number bare.
 */
#include "worklists/work_names.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkNamesTest, NamesPagesAndTheirFiles) {
  EXPECT_EQ(page_file_name(7, "000"), "page_007.htm");
  EXPECT_EQ(page_file_name(42, "000"), "page_042.htm");
  EXPECT_EQ(page_file_name(10, "00"), "page_10.htm");
  EXPECT_EQ(page_file_name(1, ""), "page_1.htm");
  EXPECT_EQ(intermediate_page_name("f_promote.htm"), "f_promote_01.htm");
  // Only the first ".htm" counts, so everything after it is dropped.
  EXPECT_EQ(intermediate_page_name("a.htm.b.htm"), "a_01.htm");
}

TEST(WorkNamesTest, FormatsIds) {
  EXPECT_EQ(word_id(0), "id00000000");
  EXPECT_EQ(word_id(57), "id00000057");
}

}  // namespace
