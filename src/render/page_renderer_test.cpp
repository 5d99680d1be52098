/*
 * Tests render_page by writing prepared pages, a sorted page list and each group's occurrence
 * records into a temporary folder, rendering a group's pages and reading back each page's "_02"
 * file. The rendered lines are compared either exactly or through summary(), which folds the
 * script, the navigation blocks, the spans and the link lists into short tokens. Each test sets
 * its page files, the sorted list and the records first, and only then renders.
 */
#include "render/page_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "files/program_folder.h"
#include "files/text.h"
#include "test_support/temp_folder.h"
#include "test_support/test_text.h"
#include "test_support/typed_lists.h"

namespace {

using Lines = std::vector<std::string>;

struct Occ {
  std::string page;
  int line;
  int pos;
  std::string word;
  std::string id;
  int n;
  std::string next;
};

// A prepared page: head, body line, the text lines, closing lines. The text
// lines are lines 7, 8, ...
Lines prepared(const Lines& text) {
  Lines page = {"<br><html>",   "<br><head>",  "<br><title>",
                "<br></title>", "<br></head>", "<br><body>"};
  page.insert(page.end(), text.begin(), text.end());
  page.push_back("<br></body>");
  page.push_back("<br></html>");
  return page;
}

// Shortens a rendered page for comparison: the script becomes "SCRIPT",
// each navigation block "NAV(before,next)", a span "[word]", and a link list
// with its anchor "{n}" (last on the page), "{n>m}" (jump to m) plus
// " >>page" when a later page holds the word.
Lines summary(const Lines& lines) {
  // The ondblclick handler is skipped by ".*" and only the word between the span tags is kept.
  static const std::regex span(
      R"re(<span id="[^"]*" type = "text/javascript"ondblclick = .*>(.*)</span>)re");
  // Group 1 is the occurrence's number, group 2 the number its link jumps to, and group 3 the
  // "&gt;" shown only when it jumps to a later occurrence. "(3)(<a href="#id00000042_4">&gt;</a>,"
  // gives "{3>4}", while "(3)(<a href="#id00000042_3"></a>" gives "{3}".
  static const std::regex jump(R"re(\((\d+)\)\(<a href="#id\d+_(\d+)">(&gt;)?</a>,?)re");
  static const std::regex next_page(R"re(<a href="([^#]*)#id\d+">&gt;&gt;\)</a></span>)re");
  // The trailing " ?" accepts both forms: the top block's links end in a space and the bottom
  // block's Next link does not.
  static const std::regex link(R"re(<a href="([^"]*)"> (Before|Next) </a> ?)re");
  Lines out;
  std::smatch m;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // The inner loop stops on "</script>" and the for's own step moves past it, so the whole
    // script becomes one token.
    if (line == "<script language=\"javascript\">") {
      while (i < lines.size() && lines[i] != "</script>") ++i;
      out.push_back("SCRIPT");
    } else if (std::regex_match(line, m, span)) {
      out.push_back("[" + m[1].str() + "]");
    } else if (starts_with(line, "<span hidden id=")) {
      std::regex_match(lines[++i], m, jump);
      std::string list = "{" + m[1].str() + (m[3].matched ? ">" + m[2].str() : "");
      while (!starts_with(lines[++i], "<span id=")) {
        if (std::regex_match(lines[i], m, next_page)) list += " >>" + m[1].str();
      }
      out.push_back(list + "}");
    } else if (line == "<a href=\"files_list.htm\"> Content </a><br>") {
      std::string targets[2];
      while (std::regex_match(out.back(), m, link)) {
        // The bool picks the slot: Next goes to index 1 and Before to index 0. A missing link
        // leaves its slot empty, as in "NAV(,page_009.htm)".
        targets[m[2] == "Next"] = m[1];
        out.pop_back();
      }
      out.back() = "NAV(" + targets[0] + "," + targets[1] + ")";
    } else {
      out.push_back(line);
    }
  }
  return out;
}

// The members are built in declaration order, each on the one before: the folder on the temporary
// path, the lists on the folder, and the writer on the lists.
class PageRendering : public ::testing::Test {
 protected:
  void page(const std::string& name, const Lines& lines) { tmp_.write(name, crlf_joined(lines)); }

  // Each record with the number of its word's last occurrence on its page.
  void occurrences(int group, const std::vector<Occ>& list) {
    // Finds each word's highest occurrence number per page, keyed by the record's page and id. For
    // id00000042 with n 3 and 4 on page_004.htm, both records get 4 as their last number.
    std::map<std::pair<std::string, std::string>, int> last;
    for (const Occ& o : list) last[{o.page, o.id}] = std::max(last[{o.page, o.id}], o.n);
    std::vector<NamedOccurrence> records;
    for (const Occ& o : list) {
      records.push_back({o.page, static_cast<std::uint32_t>(o.line),
                         static_cast<std::uint32_t>(o.pos), o.word, o.id,
                         static_cast<std::uint32_t>(o.n), o.next,
                         static_cast<std::uint32_t>(last[{o.page, o.id}])});
    }
    lists_writer_.by_page(group, records);
  }

  void sorted_pages(const Lines& pages) {
    // PageNeighbours reads this file, and its order alone decides each page's Before and Next
    // targets, whether or not those pages exist.
    tmp_.write("group_page_all_sort.txt", crlf_joined(pages));
  }

  // Renders the group's pages; returns those rendered, in order.
  Lines render(int group, bool find_word = true) {
    // Title stays null and plain_body false, so the head's title is left alone and no blocks are
    // cut.
    return render_with(RenderSettings{{"red", "140%", find_word}, group});
  }

  Lines render_with(const RenderSettings& settings) {
    Lines done;
    // Built on every call, so it reads the list that sorted_pages last wrote.
    PageNeighbours neighbours(folder_, "group_page_all_sort.txt");
    const int group = settings.group;
    // Only the pages that render_page accepted are collected, by their catalog names, in the group
    // list's order.
    for (std::uint32_t page : lists_.pages_of(group)) {
      if (render_page(lists_, neighbours, settings, page))
        done.push_back(lists_.catalog.pages[page]);
    }
    return done;
  }

  Lines rendered(const std::string& name) { return crlf_lines(tmp_.read(name)); }

  TempFolder tmp_;
  ProgramFolder folder_{tmp_.path()};
  WordLists lists_{folder_};
  TypedListWriter lists_writer_{lists_};
};

// The script for red at 140% with word finding on. Without word finding, the "display: inline"
// line (index 7) is the one dropped.
const Lines full_script = {
    R"(<script language="javascript">)",
    R"(if (history.length > 0))",
    R"({)",
    R"(document.writeln("<style type=\"text/css\">");)",
    R"(document.writeln(self.location.hash + " { color: red } ");)",
    R"(document.writeln(self.location.hash + " { font-size: 140% } ");)",
    R"(document.writeln(self.location.hash + " { font-weight: bold } ");)",
    R"(document.writeln(self.location.hash + " { display: inline } ");)",
    R"(document.writeln("</style>");)",
    R"(})",
    R"(</script>)",
};

// page_001 and page_003 have neither files nor records, yet they are the Before and Next targets
// because the sorted list names them. "river" is occurrence 3 and also the last one, so its jump
// goes to its own anchor without "&gt;". With no later page, the ")" closes the Content entry
// "c)".
TEST_F(PageRendering, WorkedExampleByteForByte) {
  Lines head = {"<br><html>",   "<br><head>",  "<br><title>",      "<br>The river",
                "<br></title>", "<br></head>", "<br><meta name=x>"};
  Lines source = head;
  source.insert(source.end(),
                {"<br><body>", "<br>The river runs.", "<br>", "<br></body>", "<br></html>"});
  page("page_002.htm", source);
  sorted_pages({"page_001.htm", "page_002.htm", "page_003.htm"});
  occurrences(1, {{"page_002.htm", 9, 9, "river", "id00000042", 3, ""}});

  EXPECT_EQ(render(1), Lines{"page_002.htm"});

  // The head, with its title lines and meta line, stays unchanged. The script and the top block
  // come right before the body line.
  Lines expected = head;
  expected.insert(expected.end(), full_script.begin(), full_script.end());
  expected.insert(
      expected.end(),
      {
          "<br>",
          R"(<a href="page_001.htm"> Before </a> )",
          R"(<a href="page_003.htm"> Next </a> )",
          R"(<a href="files_list.htm"> Content </a><br>)",
          "<br><body>",
          "<br>The ",
          R"(<span id="id00000042" type = "text/javascript"ondblclick = "window.open('page_002.htm#id00000042'); window.event.cancelbubble = true;">river</span>)",
          R"(<span hidden id="id00000042">)",
          R"((3)(<a href="#id00000042_3"></a>)",
          R"(<a href="i_1.htm#id00000042">i</a>,)",
          R"(<a href="s_1.htm#id00000042_3">s</a>,)",
          R"(<a href="files_list.htm">c)</a></span>)",
          R"(<span id="id00000042_3"></span>)",
          " runs.",
          "<br>",
          "<br>",
          R"(<a href="page_001.htm"> Before </a> )",
          R"(<a href="page_003.htm"> Next </a>)",
          R"(<a href="files_list.htm"> Content </a><br>)",
          "<br></body>",
          "<br></html>",
      });
  EXPECT_EQ(rendered("page_002_02.htm"), expected);
  // The prepared page itself is left for the caller to replace.
  EXPECT_EQ(tmp_.read("page_002.htm"), crlf_joined(source));
}

// On "<br>river and river" the two words are at cols 5 and 15. Occurrence 3 jumps ahead to 4, 4
// jumps to itself, and both link to page_009. Before is empty because page_004 is first in the
// sorted list.
TEST_F(PageRendering, OccurrenceInTheMiddleOfAPage) {
  page("page_004.htm", prepared({"<br>river and river"}));
  sorted_pages({"page_004.htm", "page_009.htm"});
  occurrences(1, {{"page_004.htm", 7, 5, "river", "id00000042", 3, "page_009.htm"},
                  {"page_004.htm", 7, 15, "river", "id00000042", 4, "page_009.htm"}});
  render(1);
  Lines out = rendered("page_004_02.htm");
  Lines third = {
      R"(<span hidden id="id00000042">)",
      R"((3)(<a href="#id00000042_4">&gt;</a>,)",
      R"(<a href="i_1.htm#id00000042">i</a>,)",
      R"(<a href="s_1.htm#id00000042_3">s</a>,)",
      R"(<a href="files_list.htm">c</a>,)",
      R"(<a href="page_009.htm#id00000042">&gt;&gt;)</a></span>)",
      R"(<span id="id00000042_3"></span>)",
  };
  // Finds the first occurrence's whole list, then checks the text between it and the next word.
  auto at = std::search(out.begin(), out.end(), third.begin(), third.end());
  ASSERT_NE(at, out.end());
  EXPECT_EQ(at[third.size()], " and ");
  EXPECT_EQ(summary(out),
            (Lines{"<br><html>", "<br><head>", "<br><title>", "<br></title>", "<br></head>",
                   "SCRIPT", "NAV(,page_009.htm)", "<br><body>", "<br>", "[river]",
                   "{3>4 >>page_009.htm}", " and ", "[river]", "{4 >>page_009.htm}", "",
                   "NAV(,page_009.htm)", "<br></body>", "<br></html>"}));
}

TEST_F(PageRendering, WordsOnOneLineTouchingApartAndAtTheLineEnds) {
  page("page_01.htm", prepared({"river flows", "<br>ab,cd ef!", "<br>plain line"}));
  sorted_pages({"page_01.htm"});
  occurrences(1, {{"page_01.htm", 7, 1, "river", "id1", 1, ""},
                  {"page_01.htm", 7, 7, "flows", "id2", 1, ""},
                  {"page_01.htm", 8, 5, "ab,", "id3", 1, ""},
                  {"page_01.htm", 8, 8, "cd", "id4", 1, ""},
                  {"page_01.htm", 8, 11, "ef", "id5", 1, ""}});
  render(1);
  EXPECT_EQ(summary(rendered("page_01_02.htm")), (Lines{"<br><html>",
                                                        "<br><head>",
                                                        "<br><title>",
                                                        "<br></title>",
                                                        "<br></head>",
                                                        "SCRIPT",
                                                        "NAV(,)",
                                                        "<br><body>",
                                                        "",
                                                        "[river]",
                                                        "{1}",
                                                        " ",
                                                        "[flows]",
                                                        "{1}",
                                                        "",  // column 1, ends its line
                                                        "<br>",
                                                        "[ab,]",
                                                        "{1}",
                                                        "",
                                                        "[cd]",
                                                        "{1}",
                                                        " ",
                                                        "[ef]",
                                                        "{1}",
                                                        "!",  // touching, apart
                                                        "<br>plain line",
                                                        "NAV(,)",
                                                        "<br></body>",
                                                        "<br></html>"}));
}

TEST_F(PageRendering, GroupsHandOverAtPageEnds) {
  page("page_01.htm", prepared({"<br>one two", "<br>tail"}));
  page("page_02.htm", prepared({"<br>x", "<br>three"}));
  page("page_03.htm", {"<br><html>", "<br><body>", "<br>four five", "<br></body>"});
  sorted_pages({"page_01.htm", "page_02.htm", "page_03.htm"});
  occurrences(1, {{"page_01.htm", 7, 5, "one", "id1", 1, ""},
                  {"page_02.htm", 8, 5, "three", "id3", 1, "page_03.htm"}});
  occurrences(2, {{"page_03.htm", 3, 5, "four", "id4", 1, ""},
                  {"page_03.htm", 3, 10, "five", "id3", 2, ""}});
  EXPECT_EQ(render(1), (Lines{"page_01.htm", "page_02.htm"}));
  EXPECT_EQ(render(2), Lines{"page_03.htm"});

  Lines head = {"<br><html>", "<br><head>", "<br><title>", "<br></title>", "<br></head>", "SCRIPT"};
  auto page_of = [&head](Lines rest) {
    Lines lines = head;
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
  };
  EXPECT_EQ(summary(rendered("page_01_02.htm")),
            page_of({"NAV(,page_02.htm)", "<br><body>", "<br>", "[one]", "{1}", " two", "<br>tail",
                     "NAV(,page_02.htm)", "<br></body>", "<br></html>"}));
  // The last page of group 1 keeps its remainder and closing lines.
  EXPECT_EQ(summary(rendered("page_02_02.htm")),
            page_of({"NAV(page_01.htm,page_03.htm)", "<br><body>", "<br>x", "<br>", "[three]",
                     "{1 >>page_03.htm}", "", "NAV(page_01.htm,page_03.htm)", "<br></body>",
                     "<br></html>"}));
  // The first page of group 2 starts at its own first line; links name group 2.
  Lines third = rendered("page_03_02.htm");
  // Without a head the script still goes right before the body line.
  EXPECT_EQ(summary(third),
            (Lines{"<br><html>", "SCRIPT", "NAV(page_02.htm,)", "<br><body>", "<br>", "[four]",
                   "{1}", " ", "[five]", "{2}", "", "NAV(page_02.htm,)", "<br></body>"}));
  // The "s" link pairs the id with the occurrence number ("id3_2"), and both links name group 2.
  EXPECT_NE(std::find(third.begin(), third.end(), R"(<a href="i_2.htm#id4">i</a>,)"), third.end());
  EXPECT_NE(std::find(third.begin(), third.end(), R"(<a href="s_2.htm#id3_2">s</a>,)"),
            third.end());
}

// page_02 has no records and is not in the sorted list, so it is never rendered and page_01 and
// page_03 point at each other. Index 6 is the top block: five head lines, then the script.
TEST_F(PageRendering, PagesWithoutWordsAreLeftAsTheyAre) {
  page("page_01.htm", prepared({"<br>alpha"}));
  page("page_02.htm", prepared({"<br>&nbsp;"}));
  page("page_03.htm", prepared({"<br>gamma"}));
  sorted_pages({"page_01.htm", "page_03.htm"});
  occurrences(1, {{"page_01.htm", 7, 5, "alpha", "id1", 1, ""},
                  {"page_03.htm", 7, 5, "gamma", "id2", 1, ""}});
  EXPECT_EQ(render(1), (Lines{"page_01.htm", "page_03.htm"}));
  EXPECT_FALSE(tmp_.exists("page_02_02.htm"));
  EXPECT_EQ(summary(rendered("page_01_02.htm"))[6], "NAV(,page_03.htm)");
  EXPECT_EQ(summary(rendered("page_03_02.htm"))[6], "NAV(page_01.htm,)");
}

// With one page in the sorted list, each block is only "<br>" and the Content link, once at the
// top and once at the bottom.
TEST_F(PageRendering, SinglePageListHasOnlyContentLinks) {
  page("page_01.htm", prepared({"<br>alpha"}));
  sorted_pages({"page_01.htm"});
  occurrences(1, {{"page_01.htm", 7, 5, "alpha", "id1", 1, ""}});
  render(1);
  Lines out = rendered("page_01_02.htm");
  const std::string content = R"(<a href="files_list.htm"> Content </a><br>)";
  Lines top = {"<br>", content, "<br><body>"};
  Lines bottom = {"<br>", content, "<br></body>"};
  EXPECT_NE(std::search(out.begin(), out.end(), top.begin(), top.end()), out.end());
  EXPECT_NE(std::search(out.begin(), out.end(), bottom.begin(), bottom.end()), out.end());
  EXPECT_EQ(std::count(out.begin(), out.end(), content), 2);
}

// Without a body line there is no script and no top block. The bottom block still lands before
// "</BODY></HTML>", so the "</body>" search ignores case. "<br>bodyless " is 13 characters,
// putting "river" at col 14.
TEST_F(PageRendering, PageWithoutBodyLineGetsOnlyTheBottomBlock) {
  page("page_02.htm", {"<br><html>", "<br>bodyless river", "<br></BODY></HTML>"});
  sorted_pages({"page_01.htm", "page_02.htm"});
  occurrences(1, {{"page_02.htm", 2, 14, "river", "id1", 1, ""}});
  render(1);
  EXPECT_EQ(summary(rendered("page_02_02.htm")),
            (Lines{"<br><html>", "<br>bodyless ", "[river]", "{1}", "", "NAV(page_01.htm,)",
                   "<br></BODY></HTML>"}));
}

// Group 2's list is empty and group 3 has none. Comparing the folder tree shows neither writes a
// file.
TEST_F(PageRendering, EmptyGroupWritesNothing) {
  page("page_01.htm", prepared({"<br>alpha"}));
  sorted_pages({"page_01.htm"});
  occurrences(2, {});
  auto before = tmp_.tree();
  EXPECT_TRUE(render(2).empty());
  EXPECT_TRUE(render(3).empty());  // no list at all
  EXPECT_EQ(tmp_.tree(), before);
}

// The script fills the ten lines after the five head lines. The spans stay, but no link lists are
// written.
TEST_F(PageRendering, WithoutWordFindingTheScriptHasTenLinesAndNoLists) {
  page("page_01.htm", prepared({"<br>alpha beta"}));
  sorted_pages({"page_01.htm"});
  occurrences(1, {{"page_01.htm", 7, 5, "alpha", "id1", 1, ""},
                  {"page_01.htm", 7, 11, "beta", "id2", 1, ""}});
  render(1, false);
  Lines out = rendered("page_01_02.htm");
  // The script fills the ten lines right after the five head lines.
  Lines script(out.begin() + 5, out.begin() + 15);
  Lines expected = full_script;
  expected.erase(expected.begin() + 7);
  EXPECT_EQ(script, expected);
  EXPECT_EQ(summary(out), (Lines{"<br><html>", "<br><head>", "<br><title>", "<br></title>",
                                 "<br></head>", "SCRIPT", "NAV(,)", "<br><body>", "<br>", "[alpha]",
                                 " ", "[beta]", "", "NAV(,)", "<br></body>", "<br></html>"}));
}

// "Pages_list" loses its list, while "pages_list" keeps its list "{2}", so the match is
// case-sensitive. Indexes 8 to 12 are the body's text line.
TEST_F(PageRendering, ExactPagesListWordGetsNoList) {
  page("page_01.htm", prepared({"<br>Pages_list pages_list"}));
  sorted_pages({"page_01.htm"});
  occurrences(1, {{"page_01.htm", 7, 5, "Pages_list", "id1", 1, ""},
                  {"page_01.htm", 7, 16, "pages_list", "id1", 2, ""}});
  render(1);
  Lines out = summary(rendered("page_01_02.htm"));
  EXPECT_EQ(Lines(out.begin() + 8, out.begin() + 13),
            (Lines{"<br>", "[Pages_list]", " ", "[pages_list]", "{2}"}));
}

// The last occurrence on a page is judged by the records' page fields only: a
// word that spells another page's name does not make that page its own.
TEST_F(PageRendering, LastOccurrenceOnAPageIgnoresPageNamesInWords) {
  page("page_03.htm", prepared({"<br>see page_03.htm"}));
  page("page_04.htm", prepared({"<br>page_03.htm"}));
  sorted_pages({"page_03.htm", "page_04.htm"});
  occurrences(1, {{"page_03.htm", 7, 9, "page_03.htm", "id7", 1, "page_04.htm"},
                  {"page_04.htm", 7, 5, "page_03.htm", "id7", 2, ""}});
  render(1);
  // Index 10 is the list after "<br>see " and the span. page_03's occurrence still links ahead to
  // page_04, and page_04's is the last.
  EXPECT_EQ(summary(rendered("page_03_02.htm"))[10], "{1 >>page_04.htm}");
  EXPECT_EQ(summary(rendered("page_04_02.htm"))[10], "{2}");
}

// page_01 has records but no file, so render_page returns false for it and writes nothing. page_02
// is rendered anyway.
TEST_F(PageRendering, UnreadablePageIsSkippedAndOthersRendered) {
  page("page_02.htm", prepared({"<br>beta"}));
  sorted_pages({"page_01.htm", "page_02.htm"});
  occurrences(1, {{"page_01.htm", 7, 5, "alpha", "id1", 1, "page_02.htm"},
                  {"page_02.htm", 7, 5, "beta", "id2", 1, ""}});
  EXPECT_EQ(render(1), Lines{"page_02.htm"});
  EXPECT_FALSE(tmp_.exists("page_01_02.htm"));
  EXPECT_EQ(summary(rendered("page_02_02.htm"))[9], "[beta]");
}

// The head's title shows the page's title as plain text; what it held
// before, its words with their spans and lists, stands in a hidden span where
// the title stood, so every link to them still finds its element.
TEST_F(PageRendering, TitleIsThePagesTitleAsPlainText) {
  // The characters that need escaping come out as "&amp;", "&lt;" and "&gt;".
  const std::string title = "a&b <1>";
  // page_02's title sits on its own lines. "<br><title>" gets the escaped title followed by
  // "</title><span hidden>", and "<br></title>" becomes "<br></span>".
  page("page_02.htm", {"<br><html>", "<br><head>", "<br><title>", "<br>htm_wrk\\a_b.htm",
                       "<br></title>", "<br></head>", "<br><body>", "<br>word", "<br></body>"});
  // The title is on one line with an upper-case tag: the opening tag keeps its case, the closing
  // one is written in lower case, and the old text " two" is closed by "</span>" ahead of " rest".
  // "<br><TITLE>" is 11 characters, so "one" is at col 12.
  page("page_03.htm", {"<br><TITLE>one two</TITLE> rest", "<br><body>", "<br>word", "<br></body>"});
  sorted_pages({"page_02.htm", "page_03.htm"});
  occurrences(1, {{"page_02.htm", 4, 5, "htm_wrk\\a_b.htm", "id1", 1, ""},
                  {"page_02.htm", 8, 5, "word", "id2", 1, "page_03.htm"},
                  {"page_03.htm", 1, 12, "one", "id3", 1, ""},
                  {"page_03.htm", 3, 5, "word", "id2", 2, ""}});
  RenderSettings settings{{"red", "140%", true}, 1, &title};
  render_with(settings);
  Lines second = summary(rendered("page_02_02.htm"));
  EXPECT_EQ(Lines(second.begin(), second.begin() + 8),
            (Lines{"<br><html>", "<br><head>", "<br><title>a&amp;b &lt;1&gt;</title><span hidden>",
                   "<br>", "[htm_wrk\\a_b.htm]", "{1}", "", "<br></span>"}));
  Lines third = summary(rendered("page_03_02.htm"));
  EXPECT_EQ(Lines(third.begin(), third.begin() + 3),
            (Lines{"<br><TITLE>a&amp;b &lt;1&gt;</title><span hidden>", "[one]", "{1}"}));
  EXPECT_EQ(third[3], " two</span> rest");
}

// A plain body is cut into blocks right after the "<br>" that begins a line:
// the first opens at the first line after the body line, the next once a
// block holds 100 lines, and the line that ends the body closes the last.
// A body with markup of its own gets none.
TEST_F(PageRendering, PlainBodyIsCutIntoBlocks) {
  Lines text;
  std::vector<Occ> records;
  // Thirty lines of "<br>river" with occurrences 1 to 30, one per line.
  for (int line = 7; line < 7 + 30; ++line) {
    text.push_back("<br>river");
    records.push_back({"page_01.htm", line, 5, "river", "id1", line - 6, ""});
  }
  page("page_01.htm", prepared(text));
  sorted_pages({"page_01.htm"});
  occurrences(1, records);
  // The plain run comes first. The markup run then overwrites the same rendered file and must show
  // no block tags.
  for (bool plain : {true, false}) {
    RenderSettings settings{{"red", "140%", true}, 1, nullptr, plain};
    render_with(settings);
    const Lines out = rendered("page_01_02.htm");
    std::vector<std::string> tagged;
    for (const std::string& line : out) {
      if (contains(line, "div>")) tagged.push_back(line);
    }
    if (!plain) {
      EXPECT_TRUE(tagged.empty());
      continue;
    }
    // Each line of text takes 9 lines: "<br>", its span, link list and anchor.
    EXPECT_EQ(tagged,
              (Lines{"<br><div>", "<br></div><div>", "<br></div><div>", "<br></div></body>"}));
    // Removing every block tag from the plain rendering must give the markup rendering byte for
    // byte, so the cutting adds nothing but tags.
    std::string joined = crlf_joined(out);
    for (const char* tag : {"<div>", "</div>"}) {
      for (std::size_t at; (at = joined.find(tag)) != std::string::npos;) {
        joined.erase(at, std::string_view(tag).size());
      }
    }
    // Renders again with plain_body false, so the file read next has no block tags.
    render(1);
    EXPECT_EQ(joined, tmp_.read("page_01_02.htm"));
  }
}

}  // namespace
