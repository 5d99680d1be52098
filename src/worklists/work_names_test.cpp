#include "worklists/work_names.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkNamesTest, NamesPagesAndTheirFiles) {
  EXPECT_EQ(page_file_name(7, "000"), "page_007.htm");
  EXPECT_EQ(page_file_name(42, "000"), "page_042.htm");
  EXPECT_EQ(page_file_name(10, "00"), "page_10.htm");
  EXPECT_EQ(page_file_name(1, ""), "page_1.htm");
  EXPECT_EQ(intermediate_page_name("f_promote.htm"), "f_promote_01.htm");
  EXPECT_EQ(intermediate_page_name("a.htm.b.htm"), "a_01.htm");
  EXPECT_EQ(trace_file_name("page_01.htm"), "page_01.txt");
  EXPECT_EQ(trace_file_name("page_01.html"), "page_01.txt");
  EXPECT_EQ(page_number_text("page_012.htm"), "012");
  EXPECT_EQ(page_list_name("page_012.htm"), "wrd_10_012.txt");
}

TEST(WorkNamesTest, FormatsIdsKeysAndGroupFields) {
  EXPECT_EQ(word_id(0), "id00000000");
  EXPECT_EQ(word_id(57), "id00000057");
  EXPECT_EQ(order_key(1), "99999999");
  EXPECT_EQ(order_key(3), "99999997");
  EXPECT_EQ(group_field(12), "   12");
  EXPECT_EQ(group_field(1), "    1");
  EXPECT_EQ(numbered_list_name("wrd_24_", 3), "wrd_24_3.txt");
  EXPECT_EQ(group_file_name(2), "group_search_2.txt");
}

}  // namespace
