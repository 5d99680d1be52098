/*
 * Drives convert_inputs_to_pages on a scripted program folder: work files are seeded into txt_wrk,
 * scripted answers feed the prompt, and each test checks the pages, the console or the run's
 * notes.
 */
#include "staging/input_conversion.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>

#include "test_support/program_folder_fixture.h"

using Lines = std::vector<std::string>;

namespace {

// The page a conversion should write: CRLF line ends throughout and the body inside the pre block,
// so `body` must already end each of its lines in CRLF.
std::string page(const std::string& title, const std::string& body) {
  return "<HTML>\r\n<head>\r\n"
         "<meta http-equiv=\"content-type\"  content=\"text/HTML; charset=utf-8\">\r\n"
         "<title>\r\n" +
         title + "\r\n</title>\r\n</head>\r\n<body>\r\n<pre>\r\n" + body +
         "</pre>\r\n</body>\r\n</html>\r\n";
}

// An empty htm_wrk and the work files of txt_wrk ("name=text"), all counted
// as inputs.
void seed_work_files(ProgramFolderFixture& f, const Lines& files) {
  f.make_folder("htm_wrk");
  for (const auto& file : files) f.seed({"txt_wrk/" + file});
  // Every seeded file is counted, even one that is not a .txt file, so the summary can show more
  // files than pages.
  f.run.input_count = static_cast<int>(files.size());
}

long peak_memory_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is the peak resident size so far, in kilobytes on Linux; it never falls, so a
  // difference shows how far a step raised the peak.
  return usage.ru_maxrss;
}

}  // namespace

TEST(InputConversion, PagesSummaryAndPrompt) {
  // "x" is no menu choice, so the prompt reads on to "1"; the third answer must stay unread.
  ProgramFolderFixture f({"x", "1", "never read"});
  // The blanks after "a" and the missing last line end show the body's clean-up; "notes.md" is no
  // .txt file and gets no page.
  seed_work_files(f, {"Report_2024.txt=a  \r\nb", "file_Page_One.TXT=", "notes.md=not listed"});
  convert_inputs_to_pages(f.run, f.console, f.shell);

  EXPECT_EQ(f.files_in("htm_wrk/"), (Lines{"Report_2024.htm", "file_Page_One.htm"}));
  // With no input name noted, the title is the page's own path.
  EXPECT_EQ(f.read("htm_wrk/Report_2024.htm"), page("htm_wrk\\Report_2024.htm", "a\r\nb\r\n"));
  EXPECT_EQ(f.read("htm_wrk/file_Page_One.htm"), page("htm_wrk\\file_Page_One.htm", ""));
  EXPECT_EQ(f.console.lines(),
            (Lines{"----- dir htm_wrk -----", "file_Page_One.htm", "Report_2024.htm", "",
                   std::string(23, '-'), "number of files = 3", "", "<1> continue", "<2> end"}));
  EXPECT_EQ(f.console.unread_input(), 1u);
}

TEST(InputConversion, InputsNotInUtf8AreNamed) {
  ProgramFolderFixture f({"1"});
  seed_work_files(f, {"Caf__notes.txt=caf\xE9", "good.txt=caf\xC3\xA9", "latin1.txt=\xE0 la"});
  // Only this work file has a noted input name, so its notice names the input; "latin1.txt" is
  // named by its work name.
  f.run.input_names["Caf__notes.txt"] = "Caf\xC3\xA9 notes.txt";
  convert_inputs_to_pages(f.run, f.console, f.shell);
  const Lines named = {"not valid UTF-8, shown as bytes: Caf\xC3\xA9 notes.txt",
                       "not valid UTF-8, shown as bytes: latin1.txt"};
  EXPECT_EQ(f.run.not_utf8_inputs, (Lines{"Caf\xC3\xA9 notes.txt", "latin1.txt"}));
  const Lines& console = f.console.lines();
  EXPECT_EQ(Lines(console.begin() + 4, console.begin() + 7), (Lines{named[0], named[1], ""}));
  EXPECT_EQ(f.read("htm_wrk/latin1.htm"), page("htm_wrk\\latin1.htm", "\xE0 la\r\n"));
}

TEST(InputConversion, TwoWorkFilesGivingOnePageNameKeepBoth) {
  ProgramFolderFixture f({"1"});
  seed_work_files(f, {"a.txt=first", "a.txt.txt=second", "A.TXT.bak.txt=third"});
  convert_inputs_to_pages(f.run, f.console, f.shell);
  // The listing puts "A.TXT.bak.txt" before "a.txt.txt", both clashing with "a" once lowered, so
  // in listing order they take "_2" and "_3", each keeping its own case.
  EXPECT_EQ(f.files_in("htm_wrk/"), (Lines{"A_2.htm", "a.htm", "a_3.htm"}));
  EXPECT_EQ(f.read("htm_wrk/a.htm"), page("htm_wrk\\a.htm", "first\r\n"));
  EXPECT_EQ(f.read("htm_wrk/A_2.htm"), page("htm_wrk\\A_2.htm", "third\r\n"));
  EXPECT_EQ(f.read("htm_wrk/a_3.htm"), page("htm_wrk\\a_3.htm", "second\r\n"));
}

TEST(InputConversion, TheSitesOwnPageNamesAreTaken) {
  ProgramFolderFixture f({"1"});
  seed_work_files(f, {"F_Promote.txt=promote", "old_f_promote.txt=old"});
  convert_inputs_to_pages(f.run, f.console, f.shell);
  // "F_Promote.htm" counts as taken, so that input gets "_2"; "old_f_promote" only contains the
  // name and keeps it.
  EXPECT_EQ(f.files_in("htm_wrk/"), (Lines{"F_Promote_2.htm", "old_f_promote.htm"}));
  EXPECT_EQ(f.read("htm_wrk/F_Promote_2.htm"), page("htm_wrk\\F_Promote_2.htm", "promote\r\n"));
}

TEST(InputConversion, TwoEndsTheRun) {
  ProgramFolderFixture f({"2"});
  seed_work_files(f, {"a.txt=a"});
  EXPECT_THROW(convert_inputs_to_pages(f.run, f.console, f.shell), StopRun);
  EXPECT_TRUE(f.exists("htm_wrk/a.htm"));
}

TEST(InputConversion, DeveloperFolderGoesOnWithoutAKey) {
  ProgramFolderFixture f;  // no input at all: a key read would end the run
  f.make_folder("Quorvane_Delovni/TXT_quorvane_01/htm_wrk");
  f.write("Quorvane_Delovni/TXT_quorvane_01/txt_wrk/a.txt", "a");
  ProgramFolder developer_folder(f.path() / "Quorvane_Delovni" / "TXT_quorvane_01");
  Shell developer_shell(developer_folder, f.console);
  f.run.input_count = 1;
  convert_inputs_to_pages(f.run, f.console, developer_shell);
  EXPECT_TRUE(f.exists("Quorvane_Delovni/TXT_quorvane_01/htm_wrk/a.htm"));
  EXPECT_EQ(f.console.lines().back(), "<2> end");
}

TEST(InputConversion, LargeInputIsStreamed) {
  ProgramFolderFixture f({"1"});
  f.make_folder("txt_wrk");
  f.make_folder("htm_wrk");
  // 26 MiB of 95-byte lines: 27262976 / 95 gives 286978 lines.
  const int line_count = 26 * 1024 * 1024 / 95;
  const long long long_line_size = 24 * 1024 * 1024;
  {
    std::ofstream big(f.path() / "txt_wrk" / "big.txt", std::ios::binary);
    std::string line = std::string(90, 'w') + "   \r\n";
    for (int i = 0; i < line_count; ++i) big << line;
    // One long last line without line end, written in pieces so that the
    // test itself does not raise the peak.
    std::string piece(1024 * 1024, 'z');
    for (long long i = 0; i < long_line_size / 1024 / 1024; ++i) big << piece;
  }
  f.run.input_count = 1;
  long before = peak_memory_kb();  // the peak so far; the conversion must not raise it much
  convert_inputs_to_pages(f.run, f.console, f.shell);
  // 16 MiB in kilobytes, less than the 24 MiB last line, so holding that line whole would fail
  // here.
  EXPECT_LT(peak_memory_kb() - before, 16 * 1024);
  std::ifstream out(f.path() / "htm_wrk" / "big.htm", std::ios::binary | std::ios::ate);
  // Each 95-byte line drops its three trailing blanks, leaving 92 bytes; the last line gains a
  // CRLF, hence the 2.
  long long expected_size = static_cast<long long>(page("htm_wrk\\big.htm", "").size()) +
                            line_count * 92LL + long_line_size + 2;
  EXPECT_EQ(static_cast<long long>(out.tellg()), expected_size);
}
