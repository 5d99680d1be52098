/*
 * Tests del, md, rd and rename. Each case given to check_cases lists the entries to seed (a
 * trailing slash marks a folder), one command line, the tree expected afterwards and the messages
 * expected.
 */
#include <gtest/gtest.h>

#include "test_support/shell_fixture.h"

TEST(ShellDel, DeletesMatchingFilesOnly) {
  // del without /s leaves subfolders alone: htm_in\*.* removes a.htm and b.txt but keeps
  // sub/c.htm. The underscore in check_*.txt is literal, so check.txt stays. page_01.HTM finds
  // Page_01.htm regardless of case, and a quoted name with a blank is one operand.
  check_cases({
      {{"htm_in/a.htm", "htm_in/b.txt", "htm_in/sub/c.htm"},
       "del /q htm_in\\*.* > out_null.list",
       {"htm_in/", "htm_in/sub/", "htm_in/sub/c.htm", "out_null.list"},
       {}},
      {{"check_01.txt", "check_02.txt", "check.txt", "x.txt"},
       "del /q check_*.txt",
       {"check.txt", "x.txt"},
       {}},
      {{"file_s_1.txt", "file_s_01.txt", "null.txt"},
       "del /q file_s_*.txt > null.txt",
       {"null.txt"},
       {}},
      {{"Page_01.htm", "a.list"},
       "del /q page_01.HTM > out_null.list",
       {"a.list", "out_null.list"},
       {}},
      {{"a b.txt", "c.txt"}, "del /q \"a b.txt\" c.txt", {}, {}},
      // Deleting a folder's name deletes the files in it.
      {{"wrd_24/a.txt", "wrd_24/b.txt"}, "del /q wrd_24", {"wrd_24/"}, {}},
  });
}

TEST(ShellDel, MissingFilesAndFoldersAreReported) {
  // When the folder exists, Could Not Find names the operand's host path with forward slashes,
  // wildcards included. A missing folder gives the path message instead.
  check_cases({
      {{"a.txt"}, "del /q nosuch.txt", {"a.txt"}, {"Could Not Find {root}/nosuch.txt"}},
      {{"htm_out/"}, "del /q htm_out\\*.*", {"htm_out/"}, {"Could Not Find {root}/htm_out/*.*"}},
      {{}, "del /q htm_out\\*.*", {}, {"The system cannot find the path specified."}},
      {{}, "del /q", {}, {"The syntax of the command is incorrect."}},
  });
}

// The line's own target out.txt exists before del runs and matches *.txt, so del keeps it and
// gives the sharing message, while a.txt and b.txt go.
TEST(ShellDel, KeepsTheFileItsOutputGoesTo) {
  ProgramFolderFixture box;
  box.seed({"a.txt", "b.txt"});
  std::vector<std::string> said = box.run_command("del /q *.txt > out.txt");
  EXPECT_EQ(box.tree(), std::vector<std::string>{"out.txt"});
  EXPECT_EQ(said, std::vector<std::string>{
                      "The process cannot access the file because it is being used by another "
                      "process."});
}

TEST(ShellMd, MakesFoldersAndSaysWhenOneExists) {
  // md makes every missing level of a\b\c. An existing folder, even HTM_OUT for htm_out, gives the
  // exists message naming the operand as written. A file inside the path gives the path message.
  check_cases({
      {{}, "md htm_in > out_null.list", {"htm_in/", "out_null.list"}, {}},
      {{"htm_ndx/"},
       "md htm_ndx\\htm_in > out_null.list",
       {"htm_ndx/", "htm_ndx/htm_in/", "out_null.list"},
       {}},
      {{}, "md a\\b\\c", {"a/", "a/b/", "a/b/c/"}, {}},
      {{"htm_out/"},
       "md htm_out",
       {"htm_out/"},
       {"A subdirectory or file htm_out already exists."}},
      {{"HTM_OUT/"},
       "md htm_out > out_null.list",
       {"HTM_OUT/", "out_null.list"},
       {"A subdirectory or file htm_out already exists."}},
      {{"x.txt"}, "md x.txt\\sub", {"x.txt"}, {"The system cannot find the path specified."}},
  });
}

TEST(ShellRd, RemovesEmptyFoldersOnly) {
  // rd removes only an empty folder and leaves its parent. Each failure has its own message and
  // leaves the tree as it was.
  check_cases({
      {{"htm_in/"}, "rd htm_in > out_null.list", {"out_null.list"}, {}},
      {{"htm_ndx/htm_in/"}, "rd htm_ndx\\htm_in", {"htm_ndx/"}, {}},
      {{"htm_in/a.htm"}, "rd htm_in", {"htm_in/", "htm_in/a.htm"}, {"The directory is not empty."}},
      {{}, "rd wrd_24", {}, {"The system cannot find the file specified."}},
      {{"a.txt"}, "rd a.txt", {"a.txt"}, {"The directory name is invalid."}},
  });
}

TEST(ShellRename, RenamesInPlace) {
  // Each rename keeps the entry in its folder, a change of letter case alone still takes effect,
  // and a folder can be renamed too. The name holding double quotes is not found and stays.
  check_cases({
      {{"txt_wrk/Report 2024.txt"},
       "rename \"txt_wrk\\Report 2024.txt\" Report_2024.txt",
       {"txt_wrk/", "txt_wrk/Report_2024.txt"},
       {}},
      {{"txt_wrk/a b.txt"},
       "rename \"txt_wrk\\a b.txt\" \"a_b.txt\"",
       {"txt_wrk/", "txt_wrk/a_b.txt"},
       {}},
      {{"txt_wrk/page_1.txt"},
       "rename \"txt_wrk\\page_1.txt\" file_page_1.txt",
       {"txt_wrk/", "txt_wrk/file_page_1.txt"},
       {}},
      {{"txt_wrk/\xC3\xBC"
        "ber.txt"},
       "rename \"txt_wrk\\\xC3\xBC"
       "ber.txt\" __ber.txt",
       {"txt_wrk/", "txt_wrk/__ber.txt"},
       {}},
      {{"txt_wrk/it's \"q\".txt"},
       "rename \"txt_wrk\\it's \"q\".txt\" it_s__q_.txt",
       {"txt_wrk/", "txt_wrk/it's \"q\".txt"},
       {"The system cannot find the file specified."}},
      // Only the letter case changes.
      {{"txt_wrk/Page-One.TXT"},
       "rename \"txt_wrk\\Page-One.TXT\" page-one.TXT",
       {"txt_wrk/", "txt_wrk/page-one.TXT"},
       {}},
      {{"htm_in/"}, "rename htm_in htm_old", {"htm_old/"}, {}},
  });
}

TEST(ShellRename, RefusesDuplicatesAndBadNames) {
  const char* duplicate = "A duplicate file name exists, or the file cannot be found.";
  // The duplicate message also comes when the new name differs from an existing entry only in
  // case, as with A_B.txt. A folder part, "..", a wildcard or a missing new name is a syntax
  // error.
  check_cases({
      {{"txt_wrk/a b.txt", "txt_wrk/a_b.txt"},
       "rename \"txt_wrk\\a b.txt\" a_b.txt",
       {"txt_wrk/", "txt_wrk/a b.txt", "txt_wrk/a_b.txt"},
       {duplicate}},
      {{"txt_wrk/a-b.txt", "txt_wrk/A_B.txt"},
       "rename \"txt_wrk\\a-b.txt\" a_b.txt",
       {"txt_wrk/", "txt_wrk/A_B.txt", "txt_wrk/a-b.txt"},
       {duplicate}},
      {{"txt_wrk/"},
       "rename \"txt_wrk\\gone.txt\" x.txt",
       {"txt_wrk/"},
       {"The system cannot find the file specified."}},
      {{"a.txt"},
       "rename a.txt sub\\b.txt",
       {"a.txt"},
       {"The syntax of the command is incorrect."}},
      {{"a.txt"}, "rename a.txt ..", {"a.txt"}, {"The syntax of the command is incorrect."}},
      {{"a.txt"}, "rename a.txt *.bak", {"a.txt"}, {"The syntax of the command is incorrect."}},
      {{"a.txt"}, "rename a.txt", {"a.txt"}, {"The syntax of the command is incorrect."}},
  });
}
