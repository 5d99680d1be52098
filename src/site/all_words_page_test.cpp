#include "site/all_words_page.h"

#include <gtest/gtest.h>

#include "test_support/program_folder_fixture.h"
#include "test_support/zero_clock.h"

namespace {

// A record of "wrd_16.txt": id, group field, page, line, pos, word, n.
std::string sorted_record(const std::string& id, int group, const std::string& word) {
  return "\"" + id + "\",\"    " + std::to_string(group) +
         "\",\"page_1.htm\",\"         1\",\"     1\",\"" + word + "\",\"1\"\r\n";
}

// A record of "wrd_11_" and "wrd_12_" lists: page, line, pos, word, id, n.
std::string group_record(const std::string& id, const std::string& word) {
  return "\"page_1.htm\",\"         1\",\"     1\",\"" + word + "\",\"" + id + "\",\"1\"\r\n";
}

class AllWordsPageTest : public ::testing::Test {
 protected:
  AllWordsPageTest() { f_.run.code_page = "UTF-8"; }

  // The page's lines after the CTRL + F notice and its "<br><br>".
  std::vector<std::string> write() {
    write_all_words_page(f_.run, f_.folder, clock_);
    std::vector<std::string> lines = f_.lines("index.htm");
    auto notice = std::find(lines.begin(), lines.end(),
                            "Use a combination of two keys (CTRL + F) to search.");
    return std::vector<std::string>(notice + 2, lines.end());
  }

  ProgramFolderFixture f_;
  ZeroClock clock_;
};

}  // namespace

TEST_F(AllWordsPageTest, EveryWordOnceWithACountedLinkPerGroupAndAnUncountedLastLink) {
  f_.write("wrd_16.txt",
           sorted_record("id00000001", 1, "River") + sorted_record("id00000001", 1, "river") +
               sorted_record("id00000001", 2, "river") + sorted_record("id00000004", 2, "Sea"));
  // The word xid00000001x holds the id's text but is another word: not counted.
  f_.write("wrd_12_1.txt", group_record("id00000001", "River") +
                               group_record("id00000001", "river") +
                               group_record("id00000009", "xid00000001x"));
  f_.write("wrd_12_2.txt", group_record("id00000004", "Sea") + group_record("id00000001", "river"));
  EXPECT_EQ(
      write(),
      (std::vector<std::string>{
          "River",
          "&nbsp;&nbsp;<a href=\"i_1.htm#id00000001\" id=\"id00000001\">(i_1,&nbsp;&nbsp;2)</a>",
          "&nbsp;&nbsp;<a href=\"i_2.htm#id00000001\" id=\"id00000001\">(i_2,&nbsp;&nbsp;1)</a>",
          "<br>", "Sea", "&nbsp;&nbsp;<a href=\"i_2.htm#id00000004\" id=\"id00000004\">(i_2)</a>",
          "</body>", "</html>"}));
  EXPECT_EQ(f_.read("wrd_11_1_count.txt"), "---------- WRD_11_1.TXT: 2\r\n");
  EXPECT_EQ(f_.read("wrd_11_2_count.txt"), "---------- WRD_11_2.TXT: 1\r\n");
}

TEST_F(AllWordsPageTest, EmptyListGivesOneLinkLineOfGroupZero) {
  EXPECT_EQ(write(), (std::vector<std::string>{"&nbsp;&nbsp;<a href=\"i_0.htm#\" id=\"\">(i_0)</a>",
                                               "</body>", "</html>"}));
}

TEST_F(AllWordsPageTest, CountsTheRecordsOfTheList) {
  for (int records : {0, 1, 3}) {
    std::string list;
    for (int i = 0; i < records; ++i) list += sorted_record("id00000001", 1, "a");
    f_.write("wrd_16.txt", list);
    EXPECT_EQ(write_all_words_page(f_.run, f_.folder, clock_), records);
  }
}

TEST_F(AllWordsPageTest, MissingGroupListCountsZero) {
  f_.write("wrd_16.txt", sorted_record("id00000001", 3, "a") + sorted_record("id00000002", 3, "b"));
  EXPECT_EQ(write()[1],
            "&nbsp;&nbsp;<a href=\"i_3.htm#id00000001\" id=\"id00000001\">(i_3,&nbsp;&nbsp;0)</a>");
}

TEST(IndexPage, WritesThePageFromTheRunWideList) {
  ProgramFolderFixture f;
  f.write("wrd_16.txt",
          "\"id00000001\",\"    1\",\"page_1.htm\",\"         1\",\"     5\",\"Air\",\"1\"\r\n"
          "\"id00000002\",\"    1\",\"page_1.htm\",\"         1\",\"     1\",\"sea\",\"1\"\r\n"
          "\"id00000002\",\"    2\",\"page_3.htm\",\"         1\",\"     1\",\"Sea\",\"2\"\r\n");
  f.write("wrd_12_1.txt",
          "\"page_1.htm\",\"         1\",\"     1\",\"sea\",\"id00000002\",\"1\"\r\n"
          "\"page_1.htm\",\"         1\",\"     5\",\"Air\",\"id00000001\",\"1\"\r\n");
  EXPECT_EQ(write_all_words_page(f.run, f.folder, ZeroClock()), 3);
  std::string page = f.read("index.htm");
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
  EXPECT_EQ(f.read("wrd_11_1_count.txt"), "---------- WRD_11_1.TXT: 1\r\n");
}
