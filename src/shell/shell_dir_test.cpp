/*
 * Checks the dir command by seeding a program folder, running one line that usually sends the
 * listing into a file, and comparing that file's lines. The table tests build a fresh
 * ProgramFolderFixture for every row through listing_after, so rows cannot leak files into one
 * another. The other tests check the long form's column layout and totals, the full paths of /s,
 * that folder links are not entered, and that messages reach the console while the redirect file
 * stays empty.
 */
#include <gtest/gtest.h>

#include "files/text.h"
#include "test_support/shell_fixture.h"

namespace {

bool any_line_contains(const std::vector<std::string>& lines, std::string_view name) {
  for (const auto& line : lines) {
    // Only the line is lower-cased, so `name` must be given in lower case to match.
    if (contains(lower_ascii(rtrim_blanks(line)), name)) return true;
  }
  return false;
}

// The lines of `listing` once `line` ran in a folder seeded with `before`.
std::vector<std::string> listing_after(const std::vector<std::string>& before,
                                       std::string_view line, std::string_view listing) {
  // A new fixture per call, so each row starts from only its own seeded entries.
  ProgramFolderFixture box;
  box.seed(before);
  box.run_command(line);
  return box.lines(listing);
}

}  // namespace

// The rows show, in order: that *. picks names without a dot, files such as Makefile among them;
// that matching ignores case in names and folders; that names holding a line break are dropped;
// that the redirect file, made first, is listed; that sorting folds case, so _x sorts before A and
// page_1 before page_10; that *.htm* also takes .html; that *.* takes folders; and that a match of
// nothing leaves the file empty.
TEST(ShellDir, BareListingsNameOneEntryPerLine) {
  struct Case {
    std::vector<std::string> before;
    const char* line;
    const char* listing;
    std::vector<std::string> expected;
  } cases[] = {
      // The folder test matches by containment: htm_in_old answers "htm_in".
      {{"htm_in_old/", "txt_in/a.txt", "a.txt", "Makefile", "wrd_24/"},
       "dir /b *. > dir_01.txt",
       "dir_01.txt",
       {"htm_in_old", "Makefile", "txt_in", "wrd_24"}},
      {{"txt_in/Report 2024.txt", "txt_in/b.TXT", "txt_in/c.htm", "txt_in/d.txt.bak"},
       "dir /b  txt_in\\*.txt > txt_file.txt",
       "txt_file.txt",
       {"b.TXT", "Report 2024.txt"}},
      {{"txt_in/x.txt"}, "dir /b TXT_IN\\*.txt  > txt_file.list", "txt_file.list", {"x.txt"}},
      // No line can carry a name holding a line break: it is not listed.
      {{"txt_in/x.txt", "txt_in/a\nb.txt", "txt_in/c\r.txt"},
       "dir /b txt_in\\*.txt > txt_file.list",
       "txt_file.list",
       {"x.txt"}},
      // The redirection target exists before the listing is made.
      {{"b.txt", "A.txt", "c.list"},
       "dir /b *.txt > dir_01.txt",
       "dir_01.txt",
       {"A.txt", "b.txt", "dir_01.txt"}},
      {{"page_10.htm", "Page_02.htm", "page_1.htm", "f_promote.htm"},
       "dir /b page_*.htm > dir_02.txt",
       "dir_02.txt",
       {"Page_02.htm", "page_1.htm", "page_10.htm"}},
      {{"b.htm", "A.htm", "a.htm", "_x.htm"},
       "dir /b *.htm > d.txt",
       "d.txt",
       {"_x.htm", "A.htm", "a.htm", "b.htm"}},
      {{"htm_in/f_promote.htm", "htm_in/b.html", "htm_in/a.htm", "htm_in/z.txt"},
       "dir /b htm_in\\*.htm* > dir_02.txt",
       "dir_02.txt",
       {"a.htm", "b.html", "f_promote.htm"}},
      {{"htm_out/a.htm", "htm_out/sub/"},
       "dir /b htm_out\\*.* > dir_01.txt",
       "dir_01.txt",
       {"a.htm", "sub"}},
      {{"x.txt"}, "dir /b *.xyz > dir_01.txt", "dir_01.txt", {}},
  };
  // The command line is streamed in so a failed row names itself.
  for (const auto& c : cases) {
    EXPECT_EQ(listing_after(c.before, c.line, c.listing), c.expected) << c.line;
  }
}

// The bare and the long folder test: "*." lists the names without a dot.
TEST(ShellDir, FolderTestsFindFoldersOnly) {
  struct Case {
    std::vector<std::string> before;
    const char* line;
    const char* listing;
    std::vector<std::string> found;
    std::vector<std::string> not_found;
  } cases[] = {
      {{"htm_in_old/", "htm_out.txt", "txt_wrk.list"},
       "dir /b *. > dir_01.txt",
       "dir_01.txt",
       {"htm_in"},
       {"htm_out", "txt_wrk"}},
      {{"htm_in/", "htm_out/", "a.txt"},
       "dir *. > dir_cur.txt",
       "dir_cur.txt",
       {"htm_in", "htm_out"},
       {"a.txt", "dir_cur.txt"}},
  };
  for (const auto& c : cases) {
    // Both the bare and the long form go through one check: a found name appears inside some line,
    // and a name in not_found appears in none.
    std::vector<std::string> lines = listing_after(c.before, c.line, c.listing);
    for (const auto& name : c.found) EXPECT_TRUE(any_line_contains(lines, name)) << c.line << name;
    for (const auto& name : c.not_found)
      EXPECT_FALSE(any_line_contains(lines, name)) << c.line << name;
  }
}

TEST(ShellDir, LongFormShowsHeaderEntriesAndSummary) {
  ProgramFolderFixture box;
  box.seed({"htm_in/", "txt_wrk/", "notes.txt=ab"});
  box.write("www.example.com.exe", std::string(12345, 'x'));
  // With no operand the whole folder is listed, dot lines first; check_01.txt already exists,
  // empty, so it shows 0 bytes.
  box.run_command("dir > check_01.txt");
  std::vector<std::string> lines = box.lines("check_01.txt");
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], " Directory of " + box.folder.root_text());
  EXPECT_EQ(lines[1], "");
  EXPECT_TRUE(ends_with(lines[2], "<DIR>          ."));
  EXPECT_TRUE(ends_with(lines[3], "<DIR>          .."));
  EXPECT_TRUE(ends_with(lines[4], "            0 check_01.txt")) << lines[4];
  EXPECT_TRUE(ends_with(lines[5], "<DIR>          htm_in")) << lines[5];
  EXPECT_TRUE(ends_with(lines[6], "            2 notes.txt")) << lines[6];
  // Totals traced: the files are check_01.txt, notes.txt and the 12345-byte one, 0 + 2 + 12345 =
  // 12,347 bytes; the folders are ., .., htm_in and txt_wrk, 4 in all.
  EXPECT_TRUE(ends_with(lines[8], "       12,345 www.example.com.exe")) << lines[8];
  EXPECT_EQ(lines[9], "               3 File(s)         12,347 bytes");
  EXPECT_EQ(lines[10], "               4 Dir(s)");
  // mm/dd/yyyy  hh:mm AM
  ASSERT_GE(lines[6].size(), 20u);
  EXPECT_EQ(lines[6][2], '/');
  EXPECT_EQ(lines[6][5], '/');
  EXPECT_EQ(lines[6].substr(10, 2), "  ");
  EXPECT_EQ(lines[6][14], ':');
  EXPECT_TRUE(lines[6].substr(18, 2) == "AM" || lines[6].substr(18, 2) == "PM");
}

TEST(ShellDir, RecursiveBareListingGivesFullPathsThatResolveLowerCased) {
  ProgramFolderFixture box;
  box.seed({"htm_ndx/Htm_In/Page One.HTM", "htm_ndx/b.txt", "htm_ndx/A.txt", "htm_ndx/Empty/",
            "other.txt"});
  // Each folder's own entries come before the walk goes down, so Htm_In is listed before the file
  // inside it; Empty adds its own line but nothing below it, and other.txt lies outside the
  // operand.
  box.run_command("dir /b /s htm_ndx\\*.* > dir_01.txt");
  std::vector<std::string> lines = box.lines("dir_01.txt");
  auto full = [&](const char* relative) { return host_text(box.path() / relative); };
  EXPECT_EQ(lines, (std::vector<std::string>{full("htm_ndx/A.txt"), full("htm_ndx/b.txt"),
                                             full("htm_ndx/Empty"), full("htm_ndx/Htm_In"),
                                             full("htm_ndx/Htm_In/Page One.HTM")}));
  // Every printed path, lower-cased, must resolve back to the same path in its stored letter case.
  for (const auto& line : lines) {
    auto resolved = box.folder.resolve(lower_ascii(line));
    ASSERT_TRUE(resolved.has_value()) << line;
    EXPECT_EQ(host_text(*resolved), line);
  }
}

// A link to a folder is listed, never entered: one back up would make the
// listing endless, one out of the folder would list what is not the run's.
TEST(ShellDir, RecursiveListingsDoNotEnterFolderLinks) {
  ProgramFolderFixture box;
  TempFolder outside;
  outside.write("deep/file.txt", "outside");
  box.seed({"htm_in/a.htm"});
  // up leads back to htm_in itself and out leads to a folder outside the program folder.
  std::filesystem::create_directory_symlink(".", box.path() / "htm_in/up");
  std::filesystem::create_directory_symlink(outside.path(), box.path() / "htm_in/out");
  auto full = [&](const char* relative) { return host_text(box.path() / relative); };
  box.run_command("dir /b /s htm_in\\*.* > dir_01.txt");
  EXPECT_EQ(
      box.lines("dir_01.txt"),
      (std::vector<std::string>{full("htm_in/a.htm"), full("htm_in/out"), full("htm_in/up")}));
  // The long form with /s over the whole htm_in must not reach the outside file either.
  box.run_command("dir /s htm_in > dir_01.txt");
  EXPECT_FALSE(any_line_contains(box.lines("dir_01.txt"), "file.txt"));
}

// The fourth row has no redirection, so the matched names appear on the console; the lines after
// the table show that a listing that found nothing still leaves an empty redirect file behind.
TEST(ShellDir, MessagesGoToTheConsoleNeverIntoTheListing) {
  check_cases({
      {{"x.txt"}, "dir /b *.xyz > dir_01.txt", {"dir_01.txt", "x.txt"}, {"File Not Found"}},
      {{},
       "dir /b nosuch\\*.txt > dir_01.txt",
       {"dir_01.txt"},
       {"The system cannot find the path specified."}},
      {{}, "dir /x > dir_01.txt", {"dir_01.txt"}, {"Invalid switch - /x"}},
      {{"htm_wrk/a.htm", "htm_wrk/B.htm", "htm_wrk/c.txt"},
       "dir /b htm_wrk\\*.htm",
       {"htm_wrk/", "htm_wrk/B.htm", "htm_wrk/a.htm", "htm_wrk/c.txt"},
       {"a.htm", "B.htm"}},
  });
  ProgramFolderFixture box;
  box.run_command("dir /b *.xyz > dir_01.txt");
  EXPECT_EQ(box.read("dir_01.txt"), "");
}
