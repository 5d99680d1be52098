/*
 * The records in wrd_01.txt carry quoted fields: word, page, line, position, word. The tests
 * expect them to become a list sorted by word with ids (wrd_04.txt) and a list in document order
 * (wrd_06.txt), along with counts and a progress point.
 */
#include "words/word_lists.h"

#include <gtest/gtest.h>

#include "test_support/word_fixture.h"

namespace {

TEST(WordListsTest, GivesIdsAndNumbersInWordAndDocumentOrder) {
  WordFixture f;
  // Eight records, two of them entity words ("&nbsp;&nbsp;" and "x&Nbsp;y"), which appear in
  // neither list.
  f.write_lines("wrd_01.txt",
                {
                    R"("Hello","page_01.htm","         1","     5","Hello")",
                    R"("&nbsp;&nbsp;","page_01.htm","         2","     5","&nbsp;&nbsp;")",
                    R"("hello","page_01.htm","         2","    19","hello")",
                    R"("Hello,","page_01.htm","         3","     5","Hello,")",
                    R"("abc","page_01.htm","         4","     5","abc")",
                    R"("abc","page_02.htm","         1","     5","abc")",
                    R"("HELLO","page_03.htm","         1","     5","HELLO")",
                    R"("x&Nbsp;y","page_03.htm","         2","     5","x&Nbsp;y")",
                });
  WordCounts counts = build_word_lists(f.progress, f.shell);
  // Six words are the eight records less the two entity ones. There are three distinct words once
  // case is ignored.
  EXPECT_EQ(counts.words, 6);
  EXPECT_EQ(counts.distinct_words, 3);  // abc, hello, hello,

  // Case variants share an id; the id counts the records sorted by word.
  EXPECT_EQ(f.lines("wrd_04.txt"),
            (std::vector<std::string>{
                R"("page_01.htm","         4","     5","abc","id00000000","1")",
                R"("page_02.htm","         1","     5","abc","id00000000","2")",
                R"("page_01.htm","         1","     5","Hello","id00000002","1")",
                R"("page_01.htm","         2","    19","hello","id00000002","2")",
                R"("page_03.htm","         1","     5","HELLO","id00000002","3")",
                R"("page_01.htm","         3","     5","Hello,","id00000005","1")",
            }));
  // Occurrences numbered across pages, in document order.
  EXPECT_EQ(f.lines("wrd_06.txt"),
            (std::vector<std::string>{
                R"("page_01.htm","         1","     5","Hello","id00000002","1")",
                R"("page_01.htm","         2","    19","hello","id00000002","2")",
                R"("page_01.htm","         3","     5","Hello,","id00000005","1")",
                R"("page_01.htm","         4","     5","abc","id00000000","1")",
                R"("page_02.htm","         1","     5","abc","id00000000","2")",
                R"("page_03.htm","         1","     5","HELLO","id00000002","3")",
            }));
  // A single progress point, 20, is reported.
  EXPECT_EQ(f.progress.points, (std::vector<int>{20}));
  EXPECT_FALSE(f.temp.exists("wrd_01.txt"));  // read once, deleted at once
}

// Records out of document order leave the document-order list to the sort;
// every list comes out as from records in order.
TEST(WordListsTest, RecordsOutOfDocumentOrderGiveTheSameLists) {
  // Four records already in document order, with three case variants of one word.
  const std::vector<std::string> in_order = {
      R"("the","page_01.htm","         1","     3","the")",
      R"("The","page_01.htm","         1","    20","The")",
      R"("abc","page_01.htm","         2","     5","abc")",
      R"("THE","page_02.htm","         1","     5","THE")",
  };
  WordFixture ordered;
  ordered.write_lines("wrd_01.txt", in_order);
  build_word_lists(ordered.progress, ordered.shell);
  WordFixture shuffled;
  // The same records in the order 3, 1, 0, 2.
  shuffled.write_lines("wrd_01.txt", {in_order[3], in_order[1], in_order[0], in_order[2]});
  build_word_lists(shuffled.progress, shuffled.shell);
  // wrd_05.txt is compared too, though no test here checks its content.
  for (const char* name : {"wrd_04.txt", "wrd_05.txt", "wrd_06.txt"}) {
    EXPECT_EQ(shuffled.lines(name), ordered.lines(name)) << name;
  }
  // Only abc sorts before the group of "the", so the group's id is 1.
  EXPECT_EQ(ordered.lines("wrd_06.txt")[0],
            R"("page_01.htm","         1","     3","the","id00000001","2")");
}

}  // namespace
