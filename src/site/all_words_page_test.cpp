/*
 * Tests write_all_words_page, which builds index.htm from word-group records written by
 * TypedListWriter. The checks look at the word lines and link lines after the CTRL + F notice, and
 * at the occurrence count the function returns. A ZeroClock keeps the time fixed.
 */
#include "site/all_words_page.h"

#include <gtest/gtest.h>

#include "test_support/program_folder_fixture.h"
#include "test_support/test_text.h"
#include "test_support/typed_lists.h"
#include "test_support/zero_clock.h"

namespace {

class AllWordsPageTest : public ::testing::Test {
 protected:
  // The page head is written with this code page.
  AllWordsPageTest() { f_.run.code_page = "UTF-8"; }

  // The page's lines after the CTRL + F notice and its "<br><br>".
  std::vector<std::string> write(const std::vector<NamedWordGroup>& words) {
    writer_.word_groups(words);
    write_all_words_page(f_.run, lists_, clock_);
    std::vector<std::string> lines = crlf_lines(without_blocks(f_.read("index.htm")));
    auto notice = std::find(lines.begin(), lines.end(),
                            "Use a combination of two keys (CTRL + F) to search.");
    // Skipping two lines steps over the notice and the "<br><br>" that follows it.
    return std::vector<std::string>(notice + 2, lines.end());
  }

  ProgramFolderFixture f_;
  WordLists lists_{f_.folder};
  TypedListWriter writer_{lists_};
  ZeroClock clock_;
};

}  // namespace

TEST_F(AllWordsPageTest, EveryWordOnceWithACountedLinkPerGroupAndAnUncountedLastLink) {
  // River and river share id00000001, so they form one word. The word line takes the spelling of
  // the first record, and there is one counted link per group. Sea's link is the last on the page,
  // so it carries no count.
  EXPECT_EQ(
      write({{"River", "id00000001", 1, 2},
             {"river", "id00000001", 2, 1},
             {"Sea", "id00000004", 2, 1}}),
      (std::vector<std::string>{
          "River",
          "&nbsp;&nbsp;<a href=\"i_1.htm#id00000001\" id=\"id00000001\">(i_1,&nbsp;&nbsp;2)</a>",
          "&nbsp;&nbsp;<a href=\"i_2.htm#id00000001\" id=\"id00000001\">(i_2,&nbsp;&nbsp;1)</a>",
          "<br>", "Sea", "&nbsp;&nbsp;<a href=\"i_2.htm#id00000004\" id=\"id00000004\">(i_2)</a>",
          "</body>", "</html>"}));
}

TEST_F(AllWordsPageTest, EmptyListGivesOneLinkLineOfGroupZero) {
  // With no records, finish() still writes a link line, with an empty id and group 0.
  EXPECT_EQ(write({}),
            (std::vector<std::string>{"&nbsp;&nbsp;<a href=\"i_0.htm#\" id=\"\">(i_0)</a>",
                                      "</body>", "</html>"}));
}

TEST_F(AllWordsPageTest, CountsTheOccurrencesOfTheList) {
  // The return value is the sum of the records fields, so counts of 2 and 1 give 3.
  const std::vector<std::pair<std::vector<NamedWordGroup>, long long>> cases = {
      {{}, 0},
      {{{"a", "id00000001", 1, 1}}, 1},
      {{{"a", "id00000001", 1, 2}, {"b", "id00000002", 2, 1}}, 3}};
  for (const auto& [words, occurrences] : cases) {
    writer_.word_groups(words);
    EXPECT_EQ(write_all_words_page(f_.run, lists_, clock_), occurrences);
  }
}

TEST(IndexPage, WritesThePageFromTheRunWideList) {
  ProgramFolderFixture f;
  WordLists lists(f.folder);
  TypedListWriter(lists).word_groups(
      {{"Air", "id00000001", 1, 1}, {"sea", "id00000002", 1, 1}, {"Sea", "id00000002", 2, 1}});
  // 1 + 1 + 1 records give 3. The id shared by "sea" and "Sea" shows the first spelling, "sea".
  EXPECT_EQ(write_all_words_page(f.run, lists, ZeroClock()), 3);
  std::string page = without_blocks(f.read("index.htm"));
  std::string tail = page.substr(page.find("Air\r\n"));
  EXPECT_EQ(
      tail,
      "Air\r\n"
      "&nbsp;&nbsp;<a href=\"i_1.htm#id00000001\" id=\"id00000001\">(i_1,&nbsp;&nbsp;1)</a>\r\n"
      "<br>\r\n"
      "sea\r\n"
      "&nbsp;&nbsp;<a href=\"i_1.htm#id00000002\" id=\"id00000002\">(i_1,&nbsp;&nbsp;1)</a>\r\n"
      "&nbsp;&nbsp;<a href=\"i_2.htm#id00000002\" id=\"id00000002\">(i_2)</a>\r\n"
      "</body>\r\n</html>\r\n");
}
