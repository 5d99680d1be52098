#include "words/page_grouping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Groups = std::vector<std::vector<std::string>>;

Groups group(int size, const std::vector<std::string>& pages_of_records) {
  PageGrouper grouper(size);
  for (const auto& page : pages_of_records) grouper.add(page);
  return grouper.groups();
}

TEST(PageGrouperTest, FormsGroupsOfTheGroupSize) {
  // Three inputs, four pages: three pages and one.
  EXPECT_EQ(group(3, {"p1", "p1", "p2", "p3", "p3", "p4"}), (Groups{{"p1", "p2", "p3"}, {"p4"}}));
  // A last group that fills exactly is followed by an empty one.
  EXPECT_EQ(group(2, {"p1", "p2", "p3", "p4"}), (Groups{{"p1", "p2"}, {"p3", "p4"}, {}}));
  // The first page is not tested: with a group size of 1 all pages share group 1.
  EXPECT_EQ(group(1, {"p1", "p2", "p3"}), (Groups{{"p1", "p2", "p3"}}));
  EXPECT_EQ(group(3, {}), (Groups{{}}));
  EXPECT_EQ(group(0, {"p1", "p2"}), (Groups{{"p1", "p2"}}));
}

TEST(PageGrouperTest, APageSeenBeforeIsNotAddedAgain) {
  PageGrouper grouper(5);
  EXPECT_TRUE(grouper.add("p1"));
  EXPECT_FALSE(grouper.add("p1"));
  EXPECT_TRUE(grouper.add("p2"));
  EXPECT_FALSE(grouper.add("p1"));
  EXPECT_EQ(grouper.groups(), (Groups{{"p1", "p2"}}));
}

TEST(NextPageIndexTest, FindsTheNextPageHoldingTheWord) {
  NextPageIndex index({"page_04.htm", "page_01.htm", "page_02.htm", "page_03.htm"});
  // id1: twice on page 1, once on page 4; id5: pages 2 and 3; id9: page 3 only.
  index.add("id00000001", "page_01.htm");
  index.add("id00000001", "page_01.htm");
  index.add("id00000001", "page_04.htm");
  index.add("id00000005", "page_02.htm");
  index.add("id00000005", "page_03.htm");
  index.add("id00000009", "page_03.htm");
  index.add("id00000010", "elsewhere.htm");

  const std::vector<std::vector<std::string>> cases = {
      {"id00000001", "page_01.htm", "page_04.htm"},
      {"id00000001", "page_04.htm", ""},
      {"id00000005", "page_02.htm", "page_03.htm"},
      {"id00000005", "page_03.htm", ""},
      {"id00000009", "page_03.htm", ""},
      // Not on that page, or an unknown id or page: no next page.
      {"id00000001", "page_02.htm", ""},
      {"id00000007", "page_01.htm", ""},
      {"id00000010", "elsewhere.htm", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(index.next_page(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

}  // namespace
