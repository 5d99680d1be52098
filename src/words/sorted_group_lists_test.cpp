/*
 * Compares the group lists and the run-wide list that sorted_group_lists writes straight from
 * wrd_04.txt and wrd_06.txt with what the shell's sort or external_sort makes of the same lines.
 * It also checks that lists_done reports a list as done only when both its order check and its
 * line count hold.
 */
#include "words/sorted_group_lists.h"

#include <gtest/gtest.h>

#include "files/quoted_record.h"
#include "files/text.h"
#include "sort/external_sort.h"
#include "test_support/word_fixture.h"

namespace {

// One occurrence; text() pads the line to 10 characters and the position to 6, as the written
// lists do, so the compared lines can match byte for byte.
struct Record {
  std::string page;
  int line;
  int pos;
  std::string word;
  std::string id;
  int n;

  std::string text() const {  // page, line, pos, word, id, n
    return format_record({page, right_align(std::to_string(line), 10),
                          right_align(std::to_string(pos), 6), word, id, std::to_string(n)});
  }
  std::string by_id() const { return format_record({id}) + "," + text(); }
};

std::vector<std::string> texts(const std::vector<Record>& records, bool by_id) {
  std::vector<std::string> lines;
  for (const auto& r : records) lines.push_back(by_id ? r.by_id() : r.text());
  return lines;
}

// Page 1 line 4 holds "the" at 3 and "The" at 20; word-id order puts The
// first, the sort puts the one at position 3 first. Page 2 is group 2.
const Record the_3{"page_01.htm", 4, 3, "the", "id00000000", 2};
const Record the_20{"page_01.htm", 4, 20, "The", "id00000000", 1};
const Record the_p2{"page_02.htm", 1, 1, "the", "id00000000", 3};
const Record sea{"page_01.htm", 2, 7, "sea", "id00000003", 1};
// Each page is its own group, so group 1 gets three records and group 2 gets one, the counts
// passed as expected below.
const std::vector<std::vector<std::string>> groups = {{"page_01.htm"}, {"page_02.htm"}};

struct SortedListsFixture : WordFixture {
  // The run-wide lists in their orders, and the group lists as the sort
  // commands read them.
  void write_lists(const std::vector<Record>& by_id_order, const std::vector<Record>& document) {
    write_lines("wrd_04.txt", texts(by_id_order, false));
    write_lines("wrd_06.txt", texts(document, false));
  }

  // What the shell's sort makes of `lines`.
  std::vector<std::string> sorted(const std::vector<std::string>& lines) {
    write_lines("unsorted.txt", lines);
    // Runs the sort command through the fixture's shell; this is the output the directly written
    // lists must equal.
    shell.run_command("sort unsorted.txt /o sorted.txt");
    return this->lines("sorted.txt");
  }
};

TEST(SortedGroupListsTest, WritesWhatTheSortWouldGive) {
  SortedListsFixture f;
  f.write_lists({the_20, the_3, the_p2, sea}, {sea, the_3, the_20, the_p2});
  EXPECT_EQ(lists_done(write_by_page_group_lists(f.folder, groups), {3, 1}),
            (std::vector<bool>{true, true}));
  EXPECT_EQ(lists_done(write_by_id_group_lists(f.folder, groups), {3, 1}),
            (std::vector<bool>{true, true}));
  EXPECT_EQ(f.lines("wrd_12_1.txt"), f.sorted(texts({the_20, sea, the_3}, false)));
  EXPECT_EQ(f.lines("wrd_14_1.txt"), f.sorted(texts({the_20, sea, the_3}, true)));
  // the_20 comes first in wrd_04.txt, yet the_3 leads here because the line's block was re-sorted
  // before it reached the list.
  EXPECT_EQ(f.lines("wrd_14_1.txt")[0], the_3.by_id());
  EXPECT_EQ(f.lines("wrd_12_2.txt"), texts({the_p2}, false));
  EXPECT_EQ(f.lines("wrd_14_2.txt"), texts({the_p2}, true));
}

TEST(SortedGroupListsTest, ListsThatMissTheSortsOrderOrCountAreLeftToTheSort) {
  SortedListsFixture f;
  // Document order broken in group 1; group 2 expects a line more than it gets.
  f.write_lists({the_20, the_3, the_p2, sea}, {the_3, sea, the_20, the_p2});
  EXPECT_EQ(lists_done(write_by_page_group_lists(f.folder, groups), {3, 2}),
            (std::vector<bool>{false, false}));
  // wrd_04.txt is still in order, so group 1's by-id list passes, while group 2 is still one line
  // short.
  EXPECT_EQ(lists_done(write_by_id_group_lists(f.folder, groups), {3, 2}),
            (std::vector<bool>{true, false}));
}

TEST(SortedGroupListsTest, AWordTooOftenOnOneLineIsLeftToTheSort) {
  SortedListsFixture f;
  std::vector<Record> many;
  // 2001 occurrences of one word on one line, one more than the in-memory block holds.
  for (int pos = 1; pos <= 2001; ++pos)
    many.push_back({"page_01.htm", 1, pos, "a", "id00000000", pos});
  f.write_lists(many, many);
  const std::vector<std::vector<std::string>> one_group = {{"page_01.htm"}};
  EXPECT_EQ(lists_done(write_by_page_group_lists(f.folder, one_group), {2001}),
            (std::vector<bool>{true}));
  // Only the by-id writer orders blocks in memory, so only it fails; the by-page list copies
  // document order and needs no block.
  EXPECT_EQ(lists_done(write_by_id_group_lists(f.folder, one_group), {2001}),
            (std::vector<bool>{false}));
}

}  // namespace

namespace {

// wrd_15's records: id, group field, page, line, pos, word, n.
std::string with_group(const Record& r, int group) {
  return format_record({r.id, right_align(std::to_string(group), 5), r.page,
                        right_align(std::to_string(r.line), 10),
                        right_align(std::to_string(r.pos), 6), r.word, std::to_string(r.n)});
}

TEST(SortedGroupListsTest, RunWideListEqualsTheExternalSortOrIsLeftToIt) {
  SortedListsFixture f;
  f.write_lists({the_20, the_3, the_p2, sea}, {sea, the_3, the_20, the_p2});
  f.write_lines("wrd_15.txt", {with_group(the_p2, 2), with_group(the_20, 1), with_group(sea, 1),
                               with_group(the_3, 1)});
  // wrd_15.txt holds the records out of order; external_sort gives the reference that wrd_16.txt
  // must equal.
  external_sort(f.folder, f.console, "wrd_15.txt", "sorted.txt");
  ASSERT_TRUE(write_sorted_occurrence_list(f.folder, groups).is_sort_of(4));
  EXPECT_EQ(f.lines("wrd_16.txt"), f.lines("sorted.txt"));
  EXPECT_EQ(f.lines("wrd_16.txt")[0], with_group(the_3, 1));

  // A second call rewrites wrd_16.txt, and its four lines against an expected one fail the count.
  EXPECT_FALSE(write_sorted_occurrence_list(f.folder, groups).is_sort_of(1));  // wrd_04 gives more
}

}  // namespace
