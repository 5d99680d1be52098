#include "words/page_grouping.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Pages with what each adds to the key-word index and the search page.
struct SizedPage {
  std::string name;
  GroupPageBytes bytes;
};

Groups group_by_bytes(int size, std::uint64_t cap, const std::vector<SizedPage>& pages) {
  PageGrouper grouper(size, cap);
  for (const SizedPage& page : pages) grouper.add(page.name, page.bytes);
  return grouper.groups();
}

TEST(PageGrouperTest, AGroupClosesBeforeAPageWouldTakeItPastTheCap) {
  const GroupPageBytes head = group_page_head_bytes();
  const std::uint64_t cap = std::max(head.key_word_index, head.search) + 100;
  const GroupPageBytes small{10, 10};
  const GroupPageBytes half{0, (cap - head.search) / 2};
  const GroupPageBytes big{cap - head.key_word_index + 1, 0};
  struct Case {
    int size;
    std::vector<SizedPage> pages;
    Groups groups;
  } cases[] = {
      // Under the cap the pages are grouped by their number alone.
      {3,
       {{"p1", small}, {"p2", small}, {"p3", small}, {"p4", small}},
       {{"p1", "p2", "p3"}, {"p4"}}},
      // The search page fills with two halves; the third opens a group.
      {9, {{"p1", half}, {"p2", half}, {"p3", half}}, {{"p1", "p2"}, {"p3"}}},
      // A page that alone passes the cap is a group of its own.
      {9, {{"p1", small}, {"p2", big}, {"p3", small}}, {{"p1"}, {"p2"}, {"p3"}}},
      {9, {{"p1", big}}, {{"p1"}}},
      // A group closed by its size starts empty for the bytes too.
      {2,
       {{"p1", half}, {"p2", half}, {"p3", half}, {"p4", half}},
       {{"p1", "p2"}, {"p3", "p4"}, {}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(group_by_bytes(c.size, cap, c.pages), c.groups) << c.pages.size();
  }
  // Without a cap only the size counts.
  EXPECT_EQ(group_by_bytes(9, 0, {{"p1", big}, {"p2", big}}), (Groups{{"p1", "p2"}}));
}

}  // namespace
