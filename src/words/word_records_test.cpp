/*
 * Checks the word-record rules on small hand-made inputs: sort records built from quoted lines,
 * ids shared by equal lower-cased words, occurrence numbers that restart for each id, and the
 * page-occurrence test.
 */
#include "words/word_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/quoted_record.h"

namespace {

// Parses one quoted line into fields and shows a refused record as "(dropped)".
std::string sort_record(const std::string& raw_line) {
  std::vector<std::string_view> fields;
  parse_record(raw_line, fields);
  std::string out;
  return to_sort_record(fields, out) ? out : "(dropped)";
}

TEST(WordRecordsTest, SortRecordPutsTheLowerCasedWordFirst) {
  EXPECT_EQ(sort_record(R"("Hello","page_01.htm","        12","     5","Hello")"),
            R"("hello","page_01.htm","        12","Hello","     5","Hello")");
  // Only A to Z are lower-cased.
  EXPECT_EQ(sort_record(R"("ÉtÉ","page_01.htm","         1","     5","ÉtÉ")"),
            R"("ÉtÉ","page_01.htm","         1","ÉtÉ","     5","ÉtÉ")");
  EXPECT_EQ(sort_record(R"("&nbsp;&nbsp;","page_01.htm","         1","     5","x")"), "(dropped)");
  EXPECT_EQ(sort_record(R"("ab&NBSP;cd","page_01.htm","         1","     5","x")"), "(dropped)");
  // Without the semicolon the word is kept; the fifth raw field "x" is never used, because the
  // first field fills both word places.
  EXPECT_EQ(sort_record(R"("&nbsp","page_01.htm","         1","     5","x")"),
            R"("&nbsp","page_01.htm","         1","&nbsp","     5","&nbsp")");
  // Two fields are fewer than the four a record needs.
  EXPECT_EQ(sort_record(R"("short","page_01.htm")"), "(dropped)");
}

TEST(WordRecordsTest, CaseVariantsShareAnIdAndIdsCountRecords) {
  WordIdNumbering ids;
  std::vector<std::string> given;
  // Each call takes the next index; "hello," differs from "hello", so it opens a new id at its own
  // index 4.
  for (const char* lw : {"again", "hello", "hello", "hello", "hello,", "the"}) {
    given.push_back(ids.next(lw));
  }
  std::vector<std::string> expected = {"id00000000", "id00000001", "id00000001",
                                       "id00000001", "id00000004", "id00000005"};
  EXPECT_EQ(given, expected);
}

TEST(WordRecordsTest, OccurrencesAreNumberedPerId) {
  OccurrenceNumbering numbers;
  std::vector<long long> given;
  // id00000003 appears once and gets 1; the count restarts with each new id.
  for (const char* id :
       {"id00000000", "id00000000", "id00000000", "id00000003", "id00000004", "id00000004"}) {
    given.push_back(numbers.next(id));
  }
  EXPECT_EQ(given, (std::vector<long long>{1, 2, 3, 1, 1, 2}));
}

TEST(WordRecordsTest, PageOccurrencesNeedPageAndIdMarks) {
  EXPECT_TRUE(is_page_occurrence("page_01.htm", "id00000000"));
  EXPECT_FALSE(is_page_occurrence("f_promote.htm", "id00000000"));
  EXPECT_FALSE(is_page_occurrence("page_01.htm", "x"));
}

}  // namespace
