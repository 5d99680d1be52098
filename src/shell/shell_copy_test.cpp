/*
 * Checks the copy command against a program folder seeded from a list of entries, where a trailing
 * slash makes a folder and "=text" gives a file its bytes. Each row given to check_cases holds the
 * seeded entries, one command line, every entry present afterward and the console lines, which
 * stay empty when output goes into out_null.list. The other tests drive a ProgramFolderFixture by
 * hand and read files back.
 */
#include <gtest/gtest.h>

#include "test_support/shell_fixture.h"

// The first row shows that *.txt picks b.TXT whatever its letter case and leaves c.htm; the second
// that /y is accepted, the old a.htm is replaced and, as a pattern was given, the copied name is
// printed before the count.
TEST(ShellCopy, CopiesFilesIntoFoldersAndOntoFiles) {
  // With one operand the destination operand is empty and resolves to the program folder; the last
  // row joins a.txt and b.txt into all.txt, which counts as one file copied.
  check_cases({
      {{"txt_in/Report 2024.txt", "txt_in/b.TXT", "txt_in/c.htm", "txt_wrk/"},
       "copy txt_in\\*.txt txt_wrk\\ > out_null.list",
       {"out_null.list", "txt_in/", "txt_in/Report 2024.txt", "txt_in/b.TXT", "txt_in/c.htm",
        "txt_wrk/", "txt_wrk/Report 2024.txt", "txt_wrk/b.TXT"},
       {}},
      {{"htm_wrk/a.htm", "htm_in/a.htm=old", "htm_in/"},
       "copy /y htm_wrk\\*.htm htm_in\\",
       {"htm_in/", "htm_in/a.htm", "htm_wrk/", "htm_wrk/a.htm"},
       {"htm_wrk\\a.htm", "        1 file(s) copied."}},
      // One operand: into the program folder, replacing what is there.
      {{"wrd_24/wrd_24_1.txt", "wrd_24/wrd_24_2.txt", "wrd_24_1.txt=old"},
       "copy wrd_24\\*.txt > out_null.list",
       {"out_null.list", "wrd_24/", "wrd_24/wrd_24_1.txt", "wrd_24/wrd_24_2.txt", "wrd_24_1.txt",
        "wrd_24_2.txt"},
       {}},
      // The folder wrd_24 itself does not match wrd_24*.txt.
      {{"wrd_24/", "wrd_24_a.txt", "wrd_24_b.txt", "wrd_01.txt"},
       "copy wrd_24*.txt wrd_24\\ > out_null.list",
       {"out_null.list", "wrd_01.txt", "wrd_24/", "wrd_24/wrd_24_a.txt", "wrd_24/wrd_24_b.txt",
        "wrd_24_a.txt", "wrd_24_b.txt"},
       {}},
      {{"f_promote_01.htm"},
       "copy f_promote_01.htm page_01.htm > out_null.list",
       {"f_promote_01.htm", "out_null.list", "page_01.htm"},
       {}},
      {{"f_promote.htm", "htm_in/"},
       "copy /y f_promote.htm htm_in\\f_promote.htm > out_null.list",
       {"f_promote.htm", "htm_in/", "htm_in/f_promote.htm", "out_null.list"},
       {}},
      // An existing name in another letter case is replaced, not doubled.
      {{"page_01.htm=new", "htm_out/PAGE_01.HTM=old"},
       "copy page_01.htm htm_out\\",
       {"htm_out/", "htm_out/PAGE_01.HTM", "page_01.htm"},
       {"        1 file(s) copied."}},
      {{"a.txt", "b.txt", "c.htm"},
       "copy *.txt all.txt",
       {"a.txt", "all.txt", "b.txt", "c.htm"},
       {"a.txt", "b.txt", "        1 file(s) copied."}},
  });
}

// One file onto an existing file replaces its bytes, and the count is right-aligned to nine
// columns, so eight blanks come before the 1.
TEST(ShellCopy, ReplacesContentAndReportsCount) {
  ProgramFolderFixture box;
  box.seed({"page_02.htm=rendered", "page_02_01.htm=prepared", "htm_out/"});
  box.run_command("copy page_02.htm page_02_01.htm > out_null.list");
  EXPECT_EQ(box.read("page_02_01.htm"), "rendered");
  EXPECT_EQ(box.lines("out_null.list"), std::vector<std::string>{"        1 file(s) copied."});
  // i_*.htm matches nothing, so the not-found message goes to the console and the count line, 0,
  // is all the redirect file holds.
  box.run_command("copy i_*.htm htm_out\\ > out_null.list");
  EXPECT_EQ(box.lines("out_null.list"), std::vector<std::string>{"        0 file(s) copied."});
}

TEST(ShellCopy, CaseVariantsOfOneCommandAreAllKept) {
  ProgramFolderFixture box;
  // In listing order A.txt is written first; a.txt folds to a name already written and becomes
  // a_2.txt; a_2.txt then folds to that written name and becomes a_2_2.txt, so no input is lost.
  box.seed({"txt_in/A.txt=upper", "txt_in/a.txt=lower", "txt_in/a_2.txt=third", "txt_wrk/"});
  box.run_command("copy txt_in\\*.txt txt_wrk\\ > out_null.list");
  EXPECT_EQ(box.read("txt_wrk/A.txt"), "upper");
  EXPECT_EQ(box.read("txt_wrk/a_2.txt"), "lower");
  EXPECT_EQ(box.read("txt_wrk/a_2_2.txt"), "third");
  EXPECT_EQ(box.lines("out_null.list").back(), "        3 file(s) copied.");
}

// A numbered name must still fit the file system's limit, or the copy fails.
TEST(ShellCopy, CaseVariantsOfTheLongestNameAreAllKept) {
  // Each seeded name is 255 bytes with .txt; numbered_name keeps min(251, limit - 6) stem bytes
  // before _2.txt, and the expected 249 bytes make the numbered name 255 bytes too.
  std::string stem(251, 'n');
  std::string upper = std::string(250, 'n') + "N";
  ProgramFolderFixture box;
  box.seed({"txt_in/" + upper + ".txt=upper", "txt_in/" + stem + ".txt=lower", "txt_wrk/"});
  box.run_command("copy txt_in\\*.txt txt_wrk\\ > out_null.list");
  EXPECT_EQ(box.read("txt_wrk/" + upper + ".txt"), "upper");
  EXPECT_EQ(box.read("txt_wrk/" + stem.substr(0, 249) + "_2.txt"), "lower");
  EXPECT_EQ(box.lines("out_null.list").back(), "        2 file(s) copied.");
}

// In order: a missing source; a destination ending in a separator that is no folder; a missing
// parent folder; a missing source folder, reported before the destination is read; a missing
// destination folder; one operand, which copies a.txt into its own folder; A.TXT, which names the
// same a.txt; and no operand at all, which prints no count line.
TEST(ShellCopy, FailuresSayWhyAndCopyNothing) {
  check_cases({
      {{"a.txt"},
       "copy nosuch.txt htm_out\\",
       {"a.txt"},
       {"The system cannot find the file specified.", "        0 file(s) copied."}},
      {{"a.txt"},
       "copy a.txt htm_out\\ > out_null.list",
       {"a.txt", "out_null.list"},
       {"The system cannot find the path specified."}},
      {{"a.txt"},
       "copy a.txt nosuch\\b.txt",
       {"a.txt"},
       {"The system cannot find the path specified.", "        0 file(s) copied."}},
      // The last lines of a run: no such subfolder and no htm_ot.
      {{"htm_out/a.htm"},
       "copy quorvane_free_01_030\\htm_out\\*.* htm_ot\\",
       {"htm_out/", "htm_out/a.htm"},
       {"The system cannot find the path specified.", "        0 file(s) copied."}},
      {{"htm_out/a.htm"},
       "copy htm_out\\*.* htm_ot\\",
       {"htm_out/", "htm_out/a.htm"},
       {"The system cannot find the path specified.", "        0 file(s) copied."}},
      {{"a.txt"},
       "copy a.txt",
       {"a.txt"},
       {"The file cannot be copied onto itself.", "        0 file(s) copied."}},
      {{"a.txt"},
       "copy a.txt A.TXT",
       {"a.txt"},
       {"The file cannot be copied onto itself.", "        0 file(s) copied."}},
      {{"a.txt"}, "copy", {"a.txt"}, {"The syntax of the command is incorrect."}},
  });
}
