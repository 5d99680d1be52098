// Whole sequences of command lines as the phases run them, checked by what
// the phases read back.
#include <gtest/gtest.h>

#include "files/text.h"
#include "shell/listing.h"
#include "test_support/shell_fixture.h"

namespace {

// What each line prints is ignored; the checks read only the files afterwards.
void run_all(ProgramFolderFixture& box, const std::vector<std::string>& lines) {
  for (const auto& line : lines) box.run_command(line);
}

}  // namespace

TEST(ShellScenario, ToolChecksPassBesideTheProgramFile) {
  ProgramFolderFixture box;
  box.seed({"www.example.com.exe", "txt_in/a.txt", "check_07.txt"});
  box.run_command("cmd /c dir *. > check_01.txt");
  EXPECT_GE(count_non_blank_lines(box.folder, "check_01.txt"), 1);
  // The for line deletes every check_*.txt, check_07.txt included, before dir lists the folder
  // afresh. find /i then prints its header and the program file's line, hence at least two lines.
  run_all(box,
          {"dir > out_null.txt", "cmd /c for %i in (check_*.txt) do del /q %i >> out_null.txt",
           "cmd /c dir > check_01.txt", "cmd /c find /i \".exe\" check_01.txt >  check_02.txt"});
  EXPECT_FALSE(box.exists("check_07.txt"));
  EXPECT_GE(count_non_blank_lines(box.folder, "check_02.txt"), 2);
  // findstr searching one file prints matching lines with no header or name prefix, so one line
  // suffices.
  run_all(box,
          {"dir > out_null.txt", "cmd /c for %i in (check_*.txt) do del /q %i >> out_null.txt",
           "cmd /c dir > check_01.txt", "cmd /c findstr /i \".exe\" check_01.txt > check_02.txt"});
  EXPECT_GE(count_non_blank_lines(box.folder, "check_02.txt"), 1);
  // sort /o writes the sorted listing into check_02.txt instead of to the output.
  run_all(box, {"dir > check_01.txt", "del /q check_*.txt", "dir *. > check_01.txt",
                "sort check_01.txt /o check_02.txt"});
  EXPECT_GE(count_non_blank_lines(box.folder, "check_02.txt"), 2);
  // All output went into files and no line gave a message, so the console got nothing.
  EXPECT_TRUE(box.console.lines().empty());
}

TEST(ShellScenario, FindCheckFailsWithoutTheProgramFile) {
  ProgramFolderFixture box;
  box.seed({"txt_in/a.txt"});
  run_all(box,
          {"cmd /c dir > check_01.txt", "cmd /c find /i \".exe\" check_01.txt >  check_02.txt"});
  // Without the program file, find prints only its header.
  EXPECT_LT(count_non_blank_lines(box.folder, "check_02.txt"), 2);
}

TEST(ShellScenario, WorkFoldersAreClearedAndMade) {
  ProgramFolderFixture box;
  box.seed({"txt_in/a b.txt", "htm_in/old.htm", "htm_in/x.txt"});
  // Without htm_out both lines fail with a message and make nothing.
  EXPECT_EQ(box.run_command("dir > htm_out\\f_01.txt"),
            std::vector<std::string>{"The system cannot find the path specified."});
  EXPECT_EQ(box.run_command("del /q htm_out\\*.*"),
            std::vector<std::string>{"The system cannot find the path specified."});
  // The listing names htm_in. After clear_folder the folder is gone, so md can make it afresh.
  EXPECT_TRUE(folder_listed(box.shell, "dir /b *. > dir_01.txt", "dir_01.txt", "htm_in"));
  clear_folder(box.shell, "htm_in");
  EXPECT_FALSE(box.exists("htm_in"));
  box.run_command("md htm_in > out_null.list");
  // The second md only reports that htm_in exists.
  box.run_command("md htm_in > out_null.list");
  EXPECT_EQ(folders_listed_long(box.shell, {"htm_in", "txt_wrk"}),
            (std::vector<bool>{true, false}));
  // The blank in "a b.txt" survives the copy. The rename changes only the working copy and leaves
  // the original in txt_in.
  run_all(box, {"md txt_wrk > out_null.list", "md htm_wrk > out_null.list",
                "copy txt_in\\*.txt txt_wrk\\ > out_null.list",
                "rename \"txt_wrk\\a b.txt\" a_b.txt", "dir /b txt_wrk\\*.txt > txt_wrk.list"});
  EXPECT_EQ(box.lines("txt_wrk.list"), std::vector<std::string>{"a_b.txt"});
  EXPECT_TRUE(box.exists("txt_in/a b.txt"));
}

TEST(ShellScenario, CollectionLeavesOnlyTheDocumentBase) {
  ProgramFolderFixture box;
  box.seed({"www.example.com.exe", "txt_in/Report 2024.txt", "page_01.htm", "page_02.htm",
            "files_list.htm", "i_1.htm", "s_1.htm", "index.htm", "page_01_01.htm", "out_null.list",
            "htm_in/f_promote.htm", "htm_ndx/htm_in/Report_2024.htm", "htm_wrk/Report_2024.htm",
            "txt_wrk/Report_2024.txt", "wrd_24/wrd_24_1.txt"});
  // The text files go by a listing, which deletes only those the run made.
  box.make("wrd_01.txt", "x");
  box.make("dir_02.txt", "page_01.htm\r\nPAGE_02.HTM\r\n");
  // htm_out is not there yet, so the listing lacks it.
  EXPECT_FALSE(folder_listed(box.shell, "dir /b *. > dir_01.txt", "dir_01.txt", "htm_out"));
  // Both redirection targets are created, so htm_out\f_01.txt exists until del clears htm_out.
  run_all(box, {"md htm_out > out_null.list", "dir > htm_out\\f_01.txt > out_null.list",
                "del /q htm_out\\*.* > out_null.list"});
  for (const auto& line : box.lines("dir_02.txt")) {
    // dir_02.txt names one page in upper case, so each line is lower-cased before the copy.
    box.run_command("copy " + lower_ascii(line) + " htm_out\\ > out_null.list");
  }
  run_all(box,
          {"copy files_list.htm htm_out\\ > out_null.list",
           "copy i_*.htm htm_out\\ > out_null.list", "copy index.htm htm_out\\ > out_null.list",
           "copy s_*.htm htm_out\\ > out_null.list", "del /q *.htm*", "del /q *.list"});
  delete_by_listing(box.shell, "dir /b *.txt > dir_01.txt");
  for (const char* name :
       {"htm_in", "htm_ndx\\htm_in", "htm_ndx", "htm_wrk", "txt_wrk", "wrd_24"}) {
    // Each work folder's files are listed with /s and removed one by one, so rd finds the folder
    // empty. htm_ndx\htm_in comes before htm_ndx for the same reason.
    box.run_command("dir /b /s " + std::string(name) + "\\*.* > dir_01.txt");
    for (const auto& line : box.lines("dir_01.txt")) {
      if (auto host = box.folder.resolve(lower_ascii(line))) (void)box.folder.remove_file(*host);
    }
    box.run_command("rd " + std::string(name));
  }
  // The final tree holds no htm_ot folder, so these last lines add nothing.
  run_all(box, {"cd ..", "md htm_out", "copy quorvane_free_01_030\\htm_out\\*.* htm_ot\\"});
  // Only the document base in htm_out, the input text, the program file and the last listing
  // dir_01.txt remain.
  EXPECT_EQ(box.tree(),
            (std::vector<std::string>{"dir_01.txt", "htm_out/", "htm_out/files_list.htm",
                                      "htm_out/i_1.htm", "htm_out/index.htm", "htm_out/page_01.htm",
                                      "htm_out/page_02.htm", "htm_out/s_1.htm", "txt_in/",
                                      "txt_in/Report 2024.txt", "www.example.com.exe"}));
}
