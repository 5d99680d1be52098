/*
 * Tests the key-word index page through write_group_site_pages. Each test first writes the group's
 * by-word list with a typed writer and then compares the entry lines of the page. The tests cover
 * the link layout of in-loop entries, the bare final entry, entries without a site address, and
 * promotional blocks counted across groups that share one SiteState.
 */
#include "site/key_word_index.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/text.h"
#include "site/group_site_pages.h"
#include "test_support/program_folder_fixture.h"
#include "test_support/test_text.h"
#include "test_support/typed_lists.h"
#include "test_support/zero_clock.h"

namespace {

// Lines of the page after the content link and its "<br>".
std::vector<std::string> entry_lines(const std::string& page) {
  // Drops everything up to and including the content link and the "<br>" written after it, leaving
  // only the entries and the page end.
  std::vector<std::string> lines = crlf_lines(page);
  auto content =
      std::find(lines.begin(), lines.end(), "<a href=\"files_list.htm\"> Content </a><br>");
  return std::vector<std::string>(content + 2, lines.end());
}

class KeyWordIndexTest : public ::testing::Test {
 protected:
  KeyWordIndexTest() {
    // A site address is set so that in-loop entries gain the web-search link.
    f_.run.code_page = "UTF-8";
    f_.run.site_address = "www.example.com";
  }

  std::string write_group(int group, const std::vector<NamedPageRun>& records) {
    writer_.by_word(group, records);
    write_group_site_pages(f_.run, state_, lists_, clock_, group);
    return without_blocks(f_.read("i_" + std::to_string(group) + ".htm"));
  }

  ProgramFolderFixture f_;
  WordLists lists_{f_.folder};
  TypedListWriter writer_{lists_};
  ZeroClock clock_;
  // One SiteState serves every write_group call, so entry_counter carries from one group to the
  // next.
  SiteState state_;
};

// `words` distinct words, each once on page_2.htm.
std::vector<NamedPageRun> distinct_words(int words) {
  // Every record has its own id, from id00000000 upward, so each record forms its own entry.
  std::vector<NamedPageRun> records;
  for (int i = 0; i < words; ++i)
    records.push_back({"w", "id" + zero_padded(i, 8), "page_2.htm", 1, 1});
  return records;
}

}  // namespace

TEST_F(KeyWordIndexTest, OneEntryPerWordAndPageWithItsCount) {
  // "River" and "river" share an id but sit on different pages, so each gets an entry. The fourth
  // field becomes the s_2 anchor suffix (4, 9) and the fifth becomes the shown count (3, 2). The
  // word "Sea&#" is written unchanged.
  std::vector<NamedPageRun> records = {{"River", "id00000003", "page_2.htm", 4, 3},
                                       {"river", "id00000003", "page_5.htm", 9, 2},
                                       {"Sea&#", "id00000008", "page_5.htm", 1, 1}};
  // The last record is written as its head alone with "<br>" appended and no links after it.
  EXPECT_EQ(entry_lines(write_group(2, records)),
            (std::vector<std::string>{
                "<br>",
                "<a href=\"page_2.htm#id00000003\" id=\"id00000003\">River</a>&nbsp;&nbsp;&nbsp; "
                "(page_2.htm, 3)",
                "&nbsp;&nbsp;<a href=\"s_2.htm#id00000003_4\">s_2</a>",
                "&nbsp;&nbsp;<a href=\"index.htm#id00000003\"> index</a>",
                "&nbsp;&nbsp;<a href=\"files_list.htm#page_2.htm\"> Content </a>",
                "&nbsp;&nbsp; <a href=\"http://www.google.com/search?q=River "
                "site:www.example.com\"> www.example.com</a>",
                "<br>",
                "<a href=\"page_5.htm#id00000003\" id=\"id00000003\">river</a>&nbsp;&nbsp;&nbsp; "
                "(page_5.htm, 2)",
                "&nbsp;&nbsp;<a href=\"s_2.htm#id00000003_9\">s_2</a>",
                "&nbsp;&nbsp;<a href=\"index.htm#id00000003\"> index</a>",
                "&nbsp;&nbsp;<a href=\"files_list.htm#page_5.htm\"> Content </a>",
                "&nbsp;&nbsp; <a href=\"http://www.google.com/search?q=river "
                "site:www.example.com\"> www.example.com</a>",
                "<a href=\"page_5.htm#id00000008\" id=\"id00000008\">Sea&#</a>&nbsp;&nbsp;&nbsp; "
                "(page_5.htm, 1)<br>",
                "</body>", "</html>"}));
}

TEST_F(KeyWordIndexTest, SingleRunOrEmptyListGivesOnlyTheFinalEntry) {
  f_.run.site_address.clear();
  EXPECT_EQ(entry_lines(write_group(1, {{"ok", "id00000001", "page_1.htm", 1, 1}})),
            (std::vector<std::string>{"<a href=\"page_1.htm#id00000001\" id=\"id00000001\">ok</a>"
                                      "&nbsp;&nbsp;&nbsp; (page_1.htm, 1)<br>",
                                      "</body>", "</html>"}));
  // An empty list still yields one final entry with empty fields and count 0.
  EXPECT_EQ(entry_lines(write_group(2, {})),
            (std::vector<std::string>{"<a href=\"#\" id=\"\"></a>&nbsp;&nbsp;&nbsp; (, 0)<br>",
                                      "</body>", "</html>"}));
  // Neither group wrote an in-loop entry, so the counter stays at 0.
  EXPECT_EQ(state_.entry_counter, 0);
}

TEST_F(KeyWordIndexTest, WithoutSiteAddressEntriesHaveNoWebSearch) {
  f_.run.site_address.clear();
  std::vector<std::string> lines = entry_lines(write_group(1, distinct_words(2)));
  // Two words give one in-loop entry of five lines (break, head, search, index, content), the
  // final head, "</body>" and "</html>", which makes eight lines.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[4], "&nbsp;&nbsp;<a href=\"files_list.htm#page_2.htm\"> Content </a>");
  EXPECT_TRUE(starts_with(lines[5], "<a href=\"page_2.htm#id00000001\""));
}

TEST_F(KeyWordIndexTest, PromotionalBlockFollowsEvery101stInLoopEntryOfTheRun) {
  const std::string promotion = "<br> <b> PROMOTE YOUR BRAND WITH OUR PROGRAMS </b>";
  // 250 in-loop entries and the final one in group 1, 60 and the final in group 2.
  std::vector<std::vector<int>> expected = {{101, 202}, {53}};
  // With 251 and 61 records, one record of each group becomes the final entry, leaving 250 and 60
  // in-loop entries.
  std::vector<int> runs = {251, 61};
  for (int group = 1; group <= 2; ++group) {
    std::vector<std::string> lines =
        entry_lines(write_group(group, distinct_words(runs[group - 1])));
    std::vector<int> after_entry;
    int entries = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // An entry is counted at each "<br>" followed by a head line. The final entry has no leading
      // "<br>", so it is not counted.
      if (lines[i] == "<br>" && i + 1 < lines.size() &&
          starts_with(lines[i + 1], "<a href=\"page_"))
        ++entries;
      if (lines[i] == promotion) after_entry.push_back(entries);
    }
    EXPECT_EQ(after_entry, expected[group - 1]) << group;
  }
  // Group 1 leaves 250 - 202 = 48 on the counter, which reaches 101 after 53 entries of group 2
  // and resets. The remaining 60 - 53 = 7 are left.
  EXPECT_EQ(state_.entry_counter, 7);
}
