/*
 * Tests for the shell's text commands find, findstr and sort, each run in a ProgramFolderFixture.
 * The fixture writes input files, runs a command line and returns the console lines, then reads
 * back the files that were written. find prints a dashed header with the file name in upper case
 * before its matches or count. findstr prints only the matching lines. sort orders whole lines and
 * writes them either to its /o file or to the redirection.
 */
#include <gtest/gtest.h>

#include "files/text.h"
#include "shell/listing.h"
#include "test_support/shell_fixture.h"

namespace {

// A directory listing with CRLF line ends. Two file lines hold ".exe" in some letter case: one as
// "EXE", the other in the middle of the name. The folder line and notes.txt hold neither.
const char* listing =
    " Directory of C:\\site\r\n"
    "\r\n"
    "01/02/2024  10:00 AM    <DIR>          htm_in\r\n"
    "01/02/2024  10:00 AM           123,456 www.example.com.EXE\r\n"
    "01/02/2024  10:00 AM             1,024 other.exe.txt\r\n"
    "01/02/2024  10:00 AM             1,024 notes.txt\r\n";

}  // namespace

TEST(ShellFind, PrintsHeaderAndMatchingLines) {
  ProgramFolderFixture box;
  box.write("check_01.txt", listing);
  // With /i the case of ".exe" is ignored. Both file lines match and keep their order in the file,
  // under a header that names the file in upper case.
  box.run_command("cmd /c find /i \".exe\" check_01.txt >  check_02.txt");
  EXPECT_EQ(box.lines("check_02.txt"),
            (std::vector<std::string>{"---------- CHECK_01.TXT",
                                      "01/02/2024  10:00 AM           123,456 www.example.com.EXE",
                                      "01/02/2024  10:00 AM             1,024 other.exe.txt"}));
  box.run_command("find \".EXE\" check_01.txt > check_02.txt");
  EXPECT_EQ(box.lines("check_02.txt").size(), 2u);
}

TEST(ShellFind, CountFollowsAColon) {
  ProgramFolderFixture box;
  box.write("wrd_11_1.txt",
            "\"id00000012\",\"a\"\n\"id00000013\",\"b\"\n\"id00000012\",\"c\"\nid00000012");
  box.run_command("find /c \"id00000012\" wrd_11_1.txt > wrd_11_1_count.txt");
  EXPECT_EQ(box.lines("wrd_11_1_count.txt"),
            std::vector<std::string>{"---------- WRD_11_1.TXT: 3"});
  // The search is case-sensitive, so the upper-case id matches no line. The header and the count
  // of 0 are still written.
  box.run_command("find /c \"ID00000012\" wrd_11_1.txt > wrd_11_1_count.txt");
  EXPECT_EQ(box.lines("wrd_11_1_count.txt"),
            std::vector<std::string>{"---------- WRD_11_1.TXT: 0"});
}

TEST(ShellFind, MissingFileIsNamedOnTheConsole) {
  ProgramFolderFixture box;
  // The error goes to the console, not to the redirected file. It names the missing file in upper
  // case.
  EXPECT_EQ(box.run_command("find \"x\" nosuch.txt > out.txt"),
            std::vector<std::string>{"File not found - NOSUCH.TXT"});
  // The redirection leaves out.txt with nothing in it.
  EXPECT_EQ(box.read("out.txt"), "");
}

TEST(ShellFindstr, PrintsMatchingLinesInFileOrder) {
  ProgramFolderFixture box;
  box.write("check_01.txt", listing);
  // findstr writes no header, so the two matching lines are the whole output.
  box.run_command("cmd /c findstr /i \".exe\" check_01.txt > check_02.txt");
  EXPECT_EQ(box.lines("check_02.txt").size(), 2u);
  box.write("wrd_03.txt", "\"p\",\"id00000002\"\r\n\"q\",\"id00000001\"\r\n\"r\",\"id00000002\"");
  box.run_command("findstr \"id00000002\" wrd_03.txt > id00000002.txt");
  // Each output line ends in CRLF, including the last line, which had no line end in the input.
  EXPECT_EQ(box.read("id00000002.txt"), "\"p\",\"id00000002\"\r\n\"r\",\"id00000002\"\r\n");
  // The unquoted upper-case string is compared with case, so nothing matches.
  box.run_command("findstr ID00000002 wrd_03.txt > id00000002.txt");
  EXPECT_EQ(box.read("id00000002.txt"), "");
  // Unlike find, findstr names the file as it was typed.
  EXPECT_EQ(box.run_command("findstr x nosuch.txt"),
            std::vector<std::string>{"FINDSTR: Cannot open nosuch.txt"});
}

TEST(ShellSort, OrdersLinesByTheShellCollation) {
  ProgramFolderFixture box;
  // Mixed line ends on purpose: the last line ends in LF only.
  box.write("dir_02.txt", "page_b.htm\r\nPage_a.htm\r\nf_promote.htm\r\n_x.htm\r\npage_A.htm\n");
  box.run_command("sort dir_02.txt /o dir_03.txt");
  // The underscore sorts before letters, and letters compare without case. Page_a and page_A
  // differ only in case, and the expected order puts Page_a first.
  EXPECT_EQ(box.lines("dir_03.txt"),
            (std::vector<std::string>{"_x.htm", "f_promote.htm", "Page_a.htm", "page_A.htm",
                                      "page_b.htm"}));
  // Sorting with /o leaves the input file as it was.
  EXPECT_EQ(box.lines("dir_02.txt").front(), "page_b.htm");
  // Nothing of the sort's own is left behind.
  EXPECT_EQ(box.tree(), (std::vector<std::string>{"dir_02.txt", "dir_03.txt"}));
}

TEST(ShellSort, FixedWidthRecordsComeOutInDocumentOrder) {
  ProgramFolderFixture box;
  box.write("wrd_11_1.txt",
            "\"page_02.htm\",\"        10\",\"     3\",\"b\"\n"
            "\"page_02.htm\",\"         2\",\"    15\",\"a\"\n"
            "\"page_01.htm\",\"         7\",\"     1\",\"c\"\n");
  // Whole lines are compared. page_01 comes first. Among the page_02 lines the padded counts
  // decide: "         2" has a space where "        10" has '1', and a space sorts lower, so the
  // "a" line comes before the "b" line.
  box.run_command("sort wrd_11_1.txt /o wrd_12_1.txt");
  std::vector<std::string> lines = box.lines("wrd_12_1.txt");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(ends_with(lines[0], "\"c\""));
  EXPECT_TRUE(ends_with(lines[1], "\"a\""));
  EXPECT_TRUE(ends_with(lines[2], "\"b\""));
}

TEST(ShellSort, ToolCheckSequenceLeavesTwoLines) {
  ProgramFolderFixture box;
  // The seed creates two folders, which become the extensionless names that "dir *." lists.
  box.seed({"htm_in/", "txt_in/"});
  // The first dir output is deleted by "del /q check_*.txt" before "dir *." writes check_01.txt
  // again. So the sort sees only the listing of the extensionless names.
  for (const char* line : {"dir > check_01.txt", "del /q check_*.txt", "dir *. > check_01.txt",
                           "sort check_01.txt /o check_02.txt"}) {
    box.run_command(line);
  }
  EXPECT_GE(count_non_blank_lines(box.folder, "check_02.txt"), 2);
}

TEST(ShellSort, WithoutOutputFileWritesToTheRedirection) {
  ProgramFolderFixture box;
  box.write("in.txt", "b\na\n");
  box.run_command("sort in.txt > out.txt");
  // The LF-ended input comes out with CRLF line ends.
  EXPECT_EQ(box.read("out.txt"), "a\r\nb\r\n");
  EXPECT_EQ(box.tree(), (std::vector<std::string>{"in.txt", "out.txt"}));
  // A missing input file and an output path in a missing folder give different console messages.
  EXPECT_EQ(box.run_command("sort nosuch.txt /o out.txt"),
            std::vector<std::string>{"The system cannot find the file specified."});
  EXPECT_EQ(box.run_command("sort in.txt /o nosuch\\out.txt"),
            std::vector<std::string>{"The system cannot find the path specified."});
}
