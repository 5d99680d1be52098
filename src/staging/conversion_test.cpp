/*
 * Tests convert_inputs_to_pages on a staging folder: which pages appear in htm_wrk and what each
 * holds, the listing and file count shown on the console, the continue or end prompt, and that a
 * large input is streamed. StagingFolder gives a temporary folder, a console fed with the given
 * input lines and a shell; each test writes its txt_wrk files and sets input_count before the
 * call.
 */
#include "staging/conversion.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>

#include "test_support/staging_fixture.h"

using Lines = std::vector<std::string>;

namespace {

// The expected page: the frame's lines each end with CR LF around the body, and the title is the
// command-style page path.
std::string page(const std::string& title, const std::string& body) {
  return "<HTML>\r\n<head>\r\n"
         "<meta http-equiv=\"content-type\"  content=\"text/HTML; charset=utf-8\">\r\n"
         "<title>\r\n" +
         title + "\r\n</title>\r\n</head>\r\n<body>\r\n<pre>\r\n" + body +
         "</pre>\r\n</body>\r\n</html>\r\n";
}

// ru_maxrss is the process's peak resident size, in kilobytes on Linux; it never falls, so only a
// rise can be measured.
long peak_memory_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

TEST(Conversion, PagesSummaryAndPrompt) {
  // Three input lines: two are consumed while answering the prompt, and "never read" is left, as
  // the unread count of 1 checks.
  StagingFolder f({"x", "1", "never read"});
  f.temp.make_folder("htm_wrk");
  // "a  \r\nb" checks trimming and the ending of a last line without a line end: the page body is
  // "a\r\nb\r\n".
  f.temp.write("txt_wrk/Report_2024.txt", "a  \r\nb");
  f.temp.write("txt_wrk/file_Page_One.TXT", "");
  f.temp.write("txt_wrk/notes.md", "not listed");
  f.run.input_count = 3;
  convert_inputs_to_pages(f.run, f.console, f.shell);

  EXPECT_EQ(f.files_in("htm_wrk/"), (Lines{"Report_2024.htm", "file_Page_One.htm"}));
  EXPECT_EQ(f.temp.read("htm_wrk/Report_2024.htm"), page("htm_wrk\\Report_2024.htm", "a\r\nb\r\n"));
  EXPECT_EQ(f.temp.read("htm_wrk/file_Page_One.htm"), page("htm_wrk\\file_Page_One.htm", ""));
  // The count shown is input_count, 3, although only two listed files hold ".txt" and become
  // pages; notes.md is never converted.
  EXPECT_EQ(f.console.lines(),
            (Lines{"----- dir htm_wrk -----", "file_Page_One.htm", "Report_2024.htm", "",
                   std::string(23, '-'), "number of files = 3", "", "<1> continue", "<2> end"}));
  EXPECT_EQ(f.console.unread_input(), 1u);
}

// Page names clash without regard to case, so the stems "a", "A" and "a" give "a.htm", "A_2.htm"
// and "a_3.htm"; the expected contents show which work file got which number.
TEST(Conversion, TwoWorkFilesGivingOnePageNameKeepBoth) {
  StagingFolder f({"1"});
  f.temp.make_folder("htm_wrk");
  f.temp.write("txt_wrk/a.txt", "first");
  f.temp.write("txt_wrk/a.txt.txt", "second");
  f.temp.write("txt_wrk/A.TXT.bak.txt", "third");
  f.run.input_count = 3;
  convert_inputs_to_pages(f.run, f.console, f.shell);
  EXPECT_EQ(f.files_in("htm_wrk/"), (Lines{"A_2.htm", "a.htm", "a_3.htm"}));
  EXPECT_EQ(f.temp.read("htm_wrk/a.htm"), page("htm_wrk\\a.htm", "first\r\n"));
  EXPECT_EQ(f.temp.read("htm_wrk/A_2.htm"), page("htm_wrk\\A_2.htm", "third\r\n"));
  EXPECT_EQ(f.temp.read("htm_wrk/a_3.htm"), page("htm_wrk\\a_3.htm", "second\r\n"));
}

// "F_Promote.htm" counts as taken, so "F_Promote.txt" is numbered while "old_f_promote.txt" keeps
// its plain page name.
TEST(Conversion, TheSitesOwnPageNamesAreTaken) {
  StagingFolder f({"1"});
  f.temp.make_folder("htm_wrk");
  f.temp.write("txt_wrk/F_Promote.txt", "promote");
  f.temp.write("txt_wrk/old_f_promote.txt", "old");
  f.run.input_count = 2;
  convert_inputs_to_pages(f.run, f.console, f.shell);
  EXPECT_EQ(f.files_in("htm_wrk/"), (Lines{"F_Promote_2.htm", "old_f_promote.htm"}));
  EXPECT_EQ(f.temp.read("htm_wrk/F_Promote_2.htm"),
            page("htm_wrk\\F_Promote_2.htm", "promote\r\n"));
}

// Answering "2" ends the run with StopRun, but only after the pages are written.
TEST(Conversion, TwoEndsTheRun) {
  StagingFolder f({"2"});
  f.temp.make_folder("htm_wrk");
  f.temp.write("txt_wrk/a.txt", "a");
  f.run.input_count = 1;
  EXPECT_THROW(convert_inputs_to_pages(f.run, f.console, f.shell), StopRun);
  EXPECT_TRUE(f.temp.exists("htm_wrk/a.htm"));
}

// In a program folder under this path the prompt is still shown but no key is read; the console
// has no input queued, so any read would end the run.
TEST(Conversion, DeveloperFolderGoesOnWithoutAKey) {
  StagingFolder f;  // no input at all: a key read would end the run
  f.temp.make_folder("Quorvane_Delovni/TXT_quorvane_01/htm_wrk");
  f.temp.write("Quorvane_Delovni/TXT_quorvane_01/txt_wrk/a.txt", "a");
  ProgramFolder developer_folder(f.temp.path() / "Quorvane_Delovni" / "TXT_quorvane_01");
  Shell developer_shell(developer_folder, f.console);
  f.run.input_count = 1;
  convert_inputs_to_pages(f.run, f.console, developer_shell);
  EXPECT_TRUE(f.temp.exists("Quorvane_Delovni/TXT_quorvane_01/htm_wrk/a.htm"));
  EXPECT_EQ(f.console.lines().back(), "<2> end");
}

TEST(Conversion, LargeInputIsStreamed) {
  StagingFolder f({"1"});
  f.temp.make_folder("txt_wrk");
  f.temp.make_folder("htm_wrk");
  // About 26 MiB of 95-byte lines: 90 bytes, 3 trailing blanks and CR LF.
  const int line_count = 26 * 1024 * 1024 / 95;
  const long long long_line_size = 24 * 1024 * 1024;
  {
    std::ofstream big(f.temp.path() / "txt_wrk" / "big.txt", std::ios::binary);
    std::string line = std::string(90, 'w') + "   \r\n";
    for (int i = 0; i < line_count; ++i) big << line;
    // One long last line without line end, written in pieces so that the
    // test itself does not raise the peak.
    std::string piece(1024 * 1024, 'z');
    for (long long i = 0; i < long_line_size / 1024 / 1024; ++i) big << piece;
  }
  f.run.input_count = 1;
  // The rise must stay under 16 MiB, less than either the short lines in total or the one long
  // line.
  long before = peak_memory_kb();  // the peak so far; the conversion must not raise it much
  convert_inputs_to_pages(f.run, f.console, f.shell);
  EXPECT_LT(peak_memory_kb() - before, 16 * 1024);
  std::ifstream out(f.temp.path() / "htm_wrk" / "big.htm", std::ios::binary | std::ios::ate);
  // Each short line shrinks to 92 bytes once its blanks go, and the long last line gains the 2
  // bytes of its added CR LF.
  long long expected_size = static_cast<long long>(page("htm_wrk\\big.htm", "").size()) +
                            line_count * 92LL + long_line_size + 2;
  EXPECT_EQ(static_cast<long long>(out.tellg()), expected_size);
}
