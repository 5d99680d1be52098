#include "words/page_groups.h"

#include <gtest/gtest.h>

#include "files/quoted_record.h"
#include "files/text.h"
#include "sort/external_sort.h"
#include "test_support/word_fixture.h"

namespace {

struct Occurrence {
  const char* page;
  int line;
  const char* word;
  const char* id;
  int n;

  std::string line_field() const { return right_align(std::to_string(line), 10); }
  std::string numbered() const {  // page, line, pos, word, id, n
    return format_record({page, line_field(), "     5", word, id, std::to_string(n)});
  }
  std::string with_next(const char* next) const { return numbered() + ",\"" + next + "\""; }
};

// abc: twice on page 1, once on page 4. river: once on page 1. sea: pages 2
// and 3. The word xid00000003 holds the text of river's id.
const Occurrence abc_1{"page_01.htm", 1, "abc", "id00000000", 1};
const Occurrence abc_2{"page_01.htm", 3, "abc", "id00000000", 2};
const Occurrence abc_3{"page_04.htm", 1, "ABC", "id00000000", 3};
const Occurrence river{"page_01.htm", 2, "river", "id00000003", 1};
const Occurrence sea_1{"page_02.htm", 1, "sea", "id00000004", 1};
const Occurrence sea_2{"page_03.htm", 1, "sea", "id00000004", 2};
const Occurrence foreign{"page_04.htm", 2, "xid00000003", "id00000006", 1};

std::vector<std::string> numbered(const std::vector<Occurrence>& occurrences) {
  std::vector<std::string> lines;
  for (const auto& o : occurrences) lines.push_back(o.numbered());
  return lines;
}

// The run-wide lists: "wrd_04.txt" in word-id order and "wrd_06.txt" in
// document order, where `swapped` puts page 1's lines 1 and 3 the other way
// round. That leaves group 1's list by page to the sort commands, and so
// makes the lists they sort from.
void write_word_lists(WordFixture& f, bool swapped = true) {
  f.write_lines("wrd_04.txt", numbered({abc_1, abc_2, abc_3, river, sea_1, sea_2, foreign}));
  f.write_lines("wrd_06.txt", swapped
                                  ? numbered({abc_2, river, abc_1, sea_1, sea_2, abc_3, foreign})
                                  : numbered({abc_1, river, abc_2, sea_1, sea_2, abc_3, foreign}));
}

TEST(PageGroupsTest, WritesGroupListsAndNextPages) {
  WordFixture f;
  write_word_lists(f);
  ::Run run;
  run.input_count = 3;
  build_page_groups(run, f.progress, f.shell);

  EXPECT_EQ(run.group_count, 2);
  EXPECT_EQ(f.lines("group_search_1.txt"),
            (std::vector<std::string>{"\"page_01.htm\"", "\"page_02.htm\"", "\"page_03.htm\""}));
  EXPECT_EQ(f.lines("group_search_2.txt"), (std::vector<std::string>{"\"page_04.htm\""}));
  std::vector<std::string> pages = {"page_01.htm", "page_02.htm", "page_03.htm", "page_04.htm"};
  EXPECT_EQ(f.lines("group_page_all.txt"), pages);
  EXPECT_EQ(f.lines("group_page_all_sort.txt"), pages);

  // Each page's records in the order of "wrd_08.txt" (highest occurrence
  // numbers first, then by id), pages in group order.
  std::vector<std::string> group_1 = {abc_2.numbered(), abc_1.numbered(), river.numbered(),
                                      sea_1.numbered(), sea_2.numbered()};
  EXPECT_EQ(f.lines("wrd_11_1.txt"), group_1);
  EXPECT_EQ(f.lines("wrd_14_2.txt"),
            (std::vector<std::string>{"\"id00000000\"," + abc_3.numbered(),
                                      "\"id00000006\"," + foreign.numbered()}));
  std::vector<std::string> all = f.lines("wrd_15.txt");
  ASSERT_EQ(all.size(), 7u);
  EXPECT_EQ(all[0], R"("id00000000","    1","page_01.htm","         3","     5","abc","2")");
  EXPECT_EQ(all[6],
            R"("id00000006","    2","page_04.htm","         2","     5","xid00000003","1")");

  // Document order, each record with the next page that holds its word. The
  // word holding river's id gives river no next page.
  EXPECT_EQ(f.lines("wrd_24_1.txt"),
            (std::vector<std::string>{abc_1.with_next("page_04.htm"), river.with_next(""),
                                      abc_2.with_next("page_04.htm"),
                                      sea_1.with_next("page_03.htm"), sea_2.with_next("")}));
  EXPECT_EQ(f.lines("wrd_24_2.txt"),
            (std::vector<std::string>{abc_3.with_next(""), foreign.with_next("")}));
  EXPECT_EQ(f.progress.points, (std::vector<int>{40}));
  // The lists no later step reads are gone already.
  for (const char* name : {"wrd_03.txt", "wrd_06.txt", "wrd_07.txt", "wrd_08.txt", "wrd_10_01.txt",
                           "wrd_13_1.txt", "wrd_13_2.txt"}) {
    EXPECT_FALSE(f.temp.exists(name)) << name;
  }
}

// With the run-wide lists in word-id order ("wrd_04.txt") and document order
// ("wrd_06.txt") the sorted lists are written from them, without the sort
// commands; the lists come out the same either way.
TEST(PageGroupsTest, SortedGroupListsFromTheRunWideListsEqualTheSorted) {
  WordFixture sorted;
  write_word_lists(sorted);
  WordFixture direct;
  write_word_lists(direct, false);
  for (WordFixture* f : {&sorted, &direct}) {
    ::Run run;
    run.input_count = 3;
    build_page_groups(run, f->progress, f->shell);
    EXPECT_TRUE(run.occurrence_list_sorted);
  }
  // The run-wide list the index page would sort, where it could not be
  // written so, sorts into the same lines.
  external_sort(sorted.folder, sorted.console, "wrd_15.txt", "sorted_15.txt");
  EXPECT_EQ(direct.lines("wrd_16.txt"), sorted.lines("sorted_15.txt"));
  for (const char* name : {"wrd_12_1.txt", "wrd_12_2.txt", "wrd_14_1.txt", "wrd_14_2.txt",
                           "wrd_24_1.txt", "wrd_24_2.txt"}) {
    EXPECT_FALSE(sorted.lines(name).empty()) << name;
    EXPECT_EQ(direct.lines(name), sorted.lines(name)) << name;
  }
  EXPECT_TRUE(direct.temp.exists("wrd_16.txt"));
  EXPECT_EQ(direct.lines("wrd_16.txt").size(), 7u);
  // Nothing later reads the lists the sorted ones are made from, and none
  // of those the sort commands read was made.
  for (const char* name : {"wrd_04.txt", "wrd_06.txt", "wrd_07.txt", "wrd_08.txt", "wrd_11_1.txt",
                           "wrd_13_1.txt", "wrd_15.txt"}) {
    EXPECT_FALSE(direct.temp.exists(name)) << name;
  }
}

TEST(PageGroupsTest, AGroupThatFillsExactlyIsFollowedByAnEmptyOne) {
  WordFixture f;
  write_word_lists(f);
  ::Run run;
  run.input_count = 2;
  build_page_groups(run, f.progress, f.shell);

  EXPECT_EQ(run.group_count, 3);
  EXPECT_EQ(f.lines("group_search_2.txt"),
            (std::vector<std::string>{"\"page_03.htm\"", "\"page_04.htm\""}));
  for (const char* name :
       {"group_search_3.txt", "wrd_11_3.txt", "wrd_12_3.txt", "wrd_14_3.txt", "wrd_24_3.txt"}) {
    EXPECT_TRUE(f.temp.exists(name)) << name;
    EXPECT_EQ(f.temp.read(name), "") << name;
  }
  EXPECT_EQ(
      f.lines("wrd_24_2.txt"),
      (std::vector<std::string>{sea_2.with_next(""), abc_3.with_next(""), foreign.with_next("")}));
}

}  // namespace
