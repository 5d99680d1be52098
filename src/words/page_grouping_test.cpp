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

}  // namespace
