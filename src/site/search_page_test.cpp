/*
 * Checks write_search_page end to end. Each test stores a group's by-page records through
 * TypedListWriter, writes the page from the fixture's run settings and its one shared generator,
 * reads the page back and compares the lines after the head. The expected pages show the layout: a
 * style script, then for each text line one body line and a footer of links, then two closing
 * lines. In those pages each footer links to the first record of the following text line, and the
 * last line's footer links to its own first record.
 */
#include "site/search_page.h"

#include <gtest/gtest.h>

#include "test_support/program_folder_fixture.h"
#include "test_support/test_text.h"
#include "test_support/typed_lists.h"

namespace {

// A record of a group's list by page; the search page reads no position.
NamedOccurrence record(const std::string& page, std::uint32_t line, const std::string& word,
                       const std::string& id, std::uint32_t number) {
  // The third field is fixed at 1 and the last two are left empty and zero, because only page,
  // line, word, id and occurrence number reach the page.
  return {page, line, 1, word, id, number, "", 0};
}

using Records = std::vector<NamedOccurrence>;

class SearchPageTest : public ::testing::Test {
 protected:
  // The colour and size appear in the script's style lines, and find_word adds the "display:
  // inline" line that the empty-list test removes.
  SearchPageTest() {
    f_.run.code_page = "UTF-8";
    f_.run.font_color = "red";
    f_.run.font_size = "140%";
    f_.run.find_word = true;
  }

  // The page's lines after the head (11 lines).
  std::vector<std::string> write(int group, const Records& records) {
    writer_.by_page(group, records);
    write_search_page(f_.run, lists_, random_, group);
    std::vector<std::string> lines = crlf_lines(without_blocks(f_.read(search_page_name(group))));
    // The head is 11 lines, so index 0 here is the first script line; the script is also 11 lines,
    // so index 11 is the first body line.
    return std::vector<std::string>(lines.begin() + 11, lines.end());
  }

  ProgramFolderFixture f_;
  WordLists lists_{f_.folder};
  TypedListWriter writer_{lists_};
  SplitMix64 random_;
};

// The expected script for red, 140% and find_word on; each style rule is built on
// self.location.hash.
const std::vector<std::string> script = {
    "<script language=\"javascript\">",
    "if (history.length > 0)",
    "{",
    "document.writeln(\"<style type=\\\"text/css\\\">\");",
    "document.writeln(self.location.hash + \" { color: red } \");",
    "document.writeln(self.location.hash + \" { font-size: 140% } \");",
    "document.writeln(self.location.hash + \" { font-weight: bold } \");",
    "document.writeln(self.location.hash + \" { display: inline } \");",
    "document.writeln(\"</style>\");",
    "}",
    "</script>"};

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST_F(SearchPageTest, FirstTextLineHasPlainPiecesLaterOnesOpenWithAHeadPiece) {
  f_.run.site_address = "www.example.com";
  Records records = {record("page_002.htm", 1, "Alpha", "id00000001", 1),
                     record("page_002.htm", 1, " beta ", "id00000005", 3),
                     record("page_003.htm", 2, "Gamma", "id00000007", 1)};
  // A site address is set and there is no target address, so each footer has six lines: the index
  // link, the overall index, the content list, the site search, the web search and the break.
  EXPECT_EQ(
      write(1, records),
      joined(script,
             {" <span id=\"id00000001_1\"><a href=\"i_1.htm#id00000001\">Alpha</a></span> "
              "<span id=\"id00000005_3\"><a href=\"i_1.htm#id00000005\"> beta </a></span><br>",
              "<a href=\"i_1.htm#id00000007\">i_1</a>",
              "&nbsp <a href=\"index.htm#id00000007\">index</a>",
              "&nbsp <a href=\"files_list.htm#page_003.htm\"> Content (page_003.htm)</a>",
              "&nbsp <a href=\"http://www.google.com/search?q=Alpha beta  site:www.example.com\"> "
              "www.example.com</a>",
              "&nbsp <a href=\"http://www.google.com/search?q=Alpha beta \"> web_search </a>",
              "<br><br>",
              "<span id=\"id00000007_1\">Gamma &nbsp </span>&nbsp <a "
              "href=\"i_1.htm#id00000007\">Gamma</a></span><br>",
              "<a href=\"i_1.htm#id00000007\">i_1</a>",
              "&nbsp <a href=\"index.htm#id00000007\">index</a>",
              "&nbsp <a href=\"files_list.htm#page_003.htm\"> Content (page_003.htm)</a>",
              "&nbsp <a href=\"http://www.google.com/search?q=Gamma  site:www.example.com\"> "
              "www.example.com</a>",
              "&nbsp <a href=\"http://www.google.com/search?q=Gamma \"> web_search </a>",
              "<br><br>", "</body> <br>", "</html> <br>"}));
}

TEST_F(SearchPageTest, TypedAddressSearchComesBeforeTheSiteSearch) {
  f_.run.site_address = "www.site.example";
  f_.run.target_address = "www.typed.example";
  std::vector<std::string> lines = write(3, {record("page_1.htm", 7, "one", "id00000002", 2)});
  // One body line, seven footer lines and the two closing lines give 10. The typed-address search
  // is at index 15, before the site search at 16.
  ASSERT_EQ(lines.size(), script.size() + 10);
  EXPECT_EQ(lines[11],
            " <span id=\"id00000002_2\"><a href=\"i_3.htm#id00000002\">one</a></span><br>");
  EXPECT_EQ(lines[12], "<a href=\"i_3.htm#id00000002\">i_3</a>");
  EXPECT_EQ(lines[15],
            "&nbsp <a href=\"http://www.google.com/search?q=one  site:www.typed.example\"> "
            "www.typed.example</a>");
  EXPECT_EQ(lines[16],
            "&nbsp <a href=\"http://www.google.com/search?q=one  site:www.site.example\"> "
            "www.site.example</a>");
}

TEST_F(SearchPageTest, EmptyListGivesHeadScriptAndClosingLines) {
  // With find_word off the script loses its "display: inline" line, at index 7. No records give no
  // body or footer lines.
  f_.run.find_word = false;
  std::vector<std::string> expected = script;
  expected.erase(expected.begin() + 7);
  EXPECT_EQ(write(1, {}), joined(expected, {"</body> <br>", "</html> <br>"}));
}

TEST_F(SearchPageTest, BodyHoldingTheClosingHtmlTagIsLeftOut) {
  std::vector<std::string> lines = write(1, {record("page_1.htm", 1, "a</HTML>", "id00000001", 1),
                                             record("page_1.htm", 2, "b", "id00000002", 1)});
  // No first body line: its footer, the second line and its footer, the closing lines.
  ASSERT_EQ(lines.size(), script.size() + 5 + 1 + 5 + 2);
  // The first body line holds "</HTML>" and is dropped, but its footer is still written. With no
  // site address each footer has five lines, so index 11 is that footer's index link, which points
  // at the next line's record.
  EXPECT_EQ(lines[11], "<a href=\"i_1.htm#id00000002\">i_1</a>");
}

TEST_F(SearchPageTest, LongLinesDrawFromOneGeneratorAcrossPages) {
  Records records;
  // Thirty words on one line are more than 28, so this line's search phrase is drawn from random_.
  for (std::uint32_t i = 0; i < 30; ++i)
    records.push_back(record("page_1.htm", 1, "w" + std::to_string(i), "id00000001", i + 1));
  // Line 15 is the web search of the only text line.
  std::string first = write(1, records)[15];
  // Group 2 goes on with the generator where group 1 stopped, so its phrase differs even though
  // the records are the same.
  std::string second = write(2, records)[15];
  ASSERT_NE(first.find("web_search"), std::string::npos);
  EXPECT_NE(first, second);
  // A fresh generator replays group 1's draws, so group 3 gets the same phrase as group 1.
  random_ = SplitMix64();
  EXPECT_EQ(write(3, records)[15], first);
}
