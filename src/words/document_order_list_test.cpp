#include "words/document_order_list.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "files/quoted_record.h"
#include "sort/external_sort.h"
#include "test_support/word_fixture.h"
#include "words/word_lists.h"
#include "words/word_records.h"

namespace {

// Raw word records in document order: "the" before "The" and "The" before
// "the" on one line, a word and its longer form with "!", and a record of a
// file that is no page (numbered, but not listed).
const std::vector<std::string> raw_words = {
    R"("the","f_promote.htm","         1","     1","the")",
    R"("the","page_01.htm","         1","     3","the")",
    R"("The","page_01.htm","         1","    20","The")",
    R"("The","page_01.htm","         2","     1","The")",
    R"("ab","page_01.htm","         2","     5","ab")",
    R"("the","page_01.htm","         2","     9","the")",
    R"("ab!","page_01.htm","         2","    13","ab!")",
    R"("THE","page_02.htm","         1","     1","THE")",
};

// The ids counted from the records in document order.
WordIds ids_of(const WordFixture& f) {
  WordIds ids;
  for (const std::string& record : f.lines("wrd_01_01.txt")) ids.count(parse_record(record)[0]);
  ids.give_ids();
  return ids;
}

// The words of the list sorted by word with the ids it gives them.
std::vector<std::pair<std::string, std::string>> sorted_ids(const WordFixture& f) {
  std::vector<std::pair<std::string, std::string>> words;
  WordIdNumbering numbering;
  for (const std::string& record : f.lines("wrd_01_02.txt")) {
    std::string lw = parse_record(record)[0];
    words.emplace_back(lw, numbering.next(lw));
  }
  return words;
}

bool ids_agree(const WordIds& ids, const std::vector<std::pair<std::string, std::string>>& words) {
  WordIdCheck check(ids);
  for (const auto& [lw, id] : words) check.note(lw, id);
  return check.agreed();
}

TEST(DocumentOrderListTest, EqualsTheSortOfTheNumberedList) {
  WordFixture f;
  f.write_lines("wrd_01.txt", raw_words);
  build_word_lists(f.progress, f.shell);
  external_sort(f.folder, f.console, "wrd_04.txt", "sorted.txt");
  std::vector<std::string> sorted = f.lines("sorted.txt");
  ASSERT_EQ(sorted.size(), 7u);
  EXPECT_EQ(f.lines("wrd_05.txt"), sorted);

  WordIds ids = ids_of(f);
  EXPECT_TRUE(ids_agree(ids, sorted_ids(f)));  // "ab!" before "ab", as the sorted lines put them
  ASSERT_TRUE(write_document_order_list(f.folder, ids).is_sort_of(7));
  EXPECT_EQ(f.lines("wrd_05.txt"), sorted);
  EXPECT_EQ(sorted[0], R"("page_01.htm","         1","     3","the","id00000002","3")");
}

TEST(DocumentOrderListTest, LinesOutOfOrderOrACountThatDiffersAreLeftToTheSort) {
  WordFixture f;
  f.write_lines("wrd_01.txt", raw_words);
  build_word_lists(f.progress, f.shell);
  WordIds ids = ids_of(f);
  EXPECT_FALSE(write_document_order_list(f.folder, ids).is_sort_of(6));
  ids = ids_of(f);

  std::vector<std::string> records = f.lines("wrd_01_01.txt");
  std::swap(records[1], records[3]);  // line 2 of page 1 before its line 1
  f.write_lines("wrd_01_01.txt", records);
  EXPECT_FALSE(write_document_order_list(f.folder, ids).is_sort_of(7));
}

TEST(DocumentOrderListTest, IdsThatDifferFromTheSortedListsAreFound) {
  WordFixture f;
  f.write_lines("wrd_01.txt", raw_words);
  build_word_lists(f.progress, f.shell);
  WordIds ids = ids_of(f);
  auto words = sorted_ids(f);
  ASSERT_TRUE(ids_agree(ids, words));
  auto other_id = words;
  other_id[1].second = "id00000099";
  EXPECT_FALSE(ids_agree(ids, other_id));
  auto word_missing = words;
  word_missing.erase(word_missing.begin());
  EXPECT_FALSE(ids_agree(ids, word_missing));
  auto word_not_counted = words;
  word_not_counted.emplace_back("zzz", "id00000007");
  EXPECT_FALSE(ids_agree(ids, word_not_counted));
}

}  // namespace
