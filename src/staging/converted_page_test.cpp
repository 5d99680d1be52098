/*
 * Tests write_converted_page byte for byte: each case converts one text into htm_wrk\p.htm and
 * compares the result with the fixed frame around the expected body. Cases cover line-end forms,
 * trailing-blank trimming, blank runs and CR LF pairs that cross the read blocks, a missing text
 * file, byte-order marks and UTF-16, markup escaping, and the UTF-8 validity result.
 */
#include "staging/converted_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "test_support/program_folder_fixture.h"

using namespace std::string_literals;

namespace {

// The nine head lines; the title is the page path exactly as passed, backslash included.
const std::string page_head =
    "<HTML>\r\n"
    "<head>\r\n"
    "<meta http-equiv=\"content-type\"  content=\"text/HTML; charset=utf-8\">\r\n"
    "<title>\r\n"
    "htm_wrk\\p.htm\r\n"
    "</title>\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "<pre>\r\n";
const std::string page_foot = "</pre>\r\n</body>\r\n</html>\r\n";

// The page converted from `text`, or from a text file that is missing.
std::string converted(const std::optional<std::string>& text, Markup markup = Markup::live) {
  ProgramFolderFixture f;
  f.make_folder("htm_wrk");
  // With nullopt no text file is written, which gives the missing-file case; the validity result
  // is not checked here.
  if (text) f.write("txt_wrk/p.txt", *text);
  (void)write_converted_page(f.folder, "txt_wrk\\p.txt", "htm_wrk\\p.htm", markup);
  return f.read("htm_wrk/p.htm");
}

}  // namespace

TEST(ConvertedPage, TextLinesInsideTheFrame) {
  // The leading tab stays, and at over 1500 bytes the line checks that line length sets no limit.
  std::string long_line = "\t" + std::string(1500, 'x') + " y";
  struct Case {
    const char* what;
    std::string text;
    std::string body;
  } cases[] = {
      {"empty file: the frame of 12 lines", "", ""},
      {"markup characters are not escaped", "a <b> & c\r\n", "a <b> & c\r\n"},
      {"a blank-only line becomes empty", "x\r\n     \r\ny\r\n", "x\r\n\r\ny\r\n"},
      {"trailing blanks go, leading blanks and tabs stay", "  a b  \t  \n", "  a b  \t\r\n"},
      {"a last line without line end", "one\r\ntwo", "one\r\ntwo\r\n"},
      {"a last line of blanks without line end", "one\n   ", "one\r\n\r\n"},
      {"LF, CR LF and lone CR all end lines", "a\nb\r\nc\rd\r\r\ne",
       "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"},
      {"CR-only line ends", "a\rb\r\rc\r", "a\r\nb\r\n\r\nc\r\n"},
      {"empty lines stay", "\n\n", "\r\n\r\n"},
      {"a line over 1024 bytes is copied whole", long_line + "   \n", long_line + "\r\n"},
      {"UTF-8 and other bytes pass unchanged", "\xC3\xBC\x00\xFF \n"s, "\xC3\xBC\x00\xFF\r\n"s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(converted(c.text), page_head + c.body + page_foot) << c.what;
  }
}

TEST(ConvertedPage, LongBlankRunsAcrossBlocksAreKeptOrDropped) {
  // 200000 blanks span several 65536-byte read blocks, so the held count must carry across them:
  // the first run is kept because "b" follows it, and the second is dropped before CR LF.
  std::string blanks(200000, ' ');
  EXPECT_EQ(converted("a" + blanks + "b" + blanks + "\r\nc"),
            page_head + "a" + blanks + "b\r\nc\r\n" + page_foot);
}

TEST(ConvertedPage, CrLfSplitAcrossBlocks) {
  // 65535 bytes plus CR fill the first block exactly; the LF opening the next block must not start
  // an extra empty line.
  std::string first(65535, 'a');  // the CR ends the first block, its LF opens the next
  EXPECT_EQ(converted(first + "\r\nb"), page_head + first + "\r\nb\r\n" + page_foot);
}

TEST(ConvertedPage, MissingTextGivesTheFrameAlone) {
  EXPECT_EQ(converted(std::nullopt), page_head + page_foot);
}

TEST(ConvertedPage, MarksAndUtf16AreReadAsText) {
  // A UTF-8 byte-order mark is dropped; UTF-16 text with its mark comes out as UTF-8, with its
  // trailing blanks trimmed and its CR LF kept as one line end.
  EXPECT_EQ(converted("\xEF\xBB\xBFmark10 x\r\n"), page_head + "mark10 x\r\n" + page_foot);
  EXPECT_EQ(converted("\xFF\xFE\xFC\0b\0e\0r\0 \0 \0\r\0\n\0z\0"s),
            page_head + "\xC3\xBC" + "ber\r\nz\r\n" + page_foot);
}

TEST(ConvertedPage, EscapedMarkupShowsTheTextAsWritten) {
  // Escaping still trims trailing blanks; the same text without escaping passes its markup
  // unchanged.
  const std::string text = "<script>alert(1)</script>\n<pre>\nA & B > C  \n";
  EXPECT_EQ(converted(text, Markup::escaped),
            page_head +
                "&lt;script&gt;alert(1)&lt;/script&gt;\r\n&lt;pre&gt;\r\nA &amp; B &gt; C\r\n" +
                page_foot);
  EXPECT_EQ(converted(text),
            page_head + "<script>alert(1)</script>\r\n<pre>\r\nA & B > C\r\n" + page_foot);
}

TEST(ConvertedPage, TellsWhetherTheTextIsUtf8) {
  ProgramFolderFixture f;
  f.make_folder("htm_wrk");
  f.write("txt_wrk/good.txt", "\xC3\xA9t\xC3\xA9");
  // Bytes that are not valid UTF-8 make the result false, yet they are copied into the page
  // unchanged.
  f.write("txt_wrk/latin1.txt", "\xE9t\xE9");
  EXPECT_TRUE(write_converted_page(f.folder, "txt_wrk\\good.txt", "htm_wrk\\good.htm"));
  EXPECT_FALSE(write_converted_page(f.folder, "txt_wrk\\latin1.txt", "htm_wrk\\latin1.htm"));
  EXPECT_EQ(f.read("htm_wrk/latin1.htm").find("\xE9t\xE9\r\n") != std::string::npos, true);
}
