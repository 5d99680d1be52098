/*
 * Runs stage_pages_and_ask_target in a folder seeded with an earlier run's leftovers and checks
 * which files stay, what each staged folder holds, the console lines and the address read.
 */
#include "staging/page_staging.h"

#include <gtest/gtest.h>

#include "test_support/program_folder_fixture.h"

using Lines = std::vector<std::string>;

namespace {

// The console without the interpreter's own messages.
Lines phase_lines(const ScriptedConsole& console) {
  Lines kept;
  for (const auto& line : console.lines()) {
    // A starts-with test; it drops the interpreter's notices for md of a folder that already
    // exists.
    if (line.rfind("A subdirectory or file ", 0) != 0) kept.push_back(line);
  }
  return kept;
}

void seed_earlier_run(ProgramFolderFixture& f) {
  f.write("htm_wrk/a.htm", "page a");
  f.write("htm_wrk/b.htm", "page b");
  f.write("htm_in/stale.htm", "stale");
  f.write("htm_ndx/htm_in/stale.htm", "stale");
  // The published base must come through untouched, while the unfinished htm_new is emptied.
  f.write("htm_out/index.htm", "the published base");
  f.write("htm_new/index.htm", "a new base left unfinished");
  // The files an earlier run made, in its record, and the user's own files.
  f.write("page_01.htm", "old page");
  f.write("wrd_01.txt", "old words");
  f.write("txt_file.list", "old listing");
  // The record names the three files the earlier run made, and the test expects all three gone.
  f.write("work_files.list", "page_01.htm\r\nwrd_01.txt\r\ntxt_file.list\r\n");
  ASSERT_TRUE(f.folder.keep_record_of_made_files("work_files.list").ok());
  // Old.HTML and My Notes.TXT match the clean-up patterns but are not in the record, so they must
  // stay.
  f.write("Old.HTML", "old");
  f.write("My Notes.TXT", "the user's own text in the program folder");
  f.write("www.example.com.exe", "program");
  f.write("txt_in/a.txt", "input");
  f.run.program_path = "./www.example.com.exe";
}

}  // namespace

TEST(PageStaging, StagesPagesClearsOldOutputsAndReadsTheAddress) {
  // A leading blank and a second item show that only the first item is taken; the second scripted
  // answer must stay unread.
  ProgramFolderFixture f({" www.target.example, www.second.example", "never read"});
  seed_earlier_run(f);
  stage_pages_and_ask_target(f.run, f.console, f.shell);

  EXPECT_EQ(f.run.target_address, "www.target.example");
  EXPECT_EQ(f.files_in("htm_in/"), (Lines{"a.htm", "b.htm"}));
  EXPECT_EQ(f.files_in("htm_ndx/htm_in/"), (Lines{"a.htm", "b.htm"}));
  EXPECT_EQ(f.read("htm_ndx/htm_in/b.htm"), "page b");
  EXPECT_EQ(f.files_in("htm_new/"), Lines{});
  EXPECT_EQ(f.files_in("htm_out/"), Lines{"index.htm"});
  Lines top;
  for (const auto& entry : f.tree()) {
    // Keeps top-level entries: names with no slash, or folders with only the trailing one.
    if (entry.find('/') == std::string::npos || entry.find('/') == entry.size() - 1) {
      top.push_back(entry);
    }
  }
  // Only listing files written after the clean-up stay (dir_01.txt, dir_cur.txt, out_null.list),
  // with the record of them and the user's own files.
  EXPECT_EQ(top, (Lines{"My Notes.TXT", "Old.HTML", "dir_01.txt", "dir_cur.txt", "htm_in/",
                        "htm_ndx/", "htm_new/", "htm_out/", "htm_wrk/", "out_null.list", "txt_in/",
                        "work_files.list", "www.example.com.exe"}));
  EXPECT_EQ(f.read("txt_in/a.txt"), "input");
  // The prompt is written without a line end and still shows as the last line.
  EXPECT_EQ(phase_lines(f.console),
            (Lines{"", "./www.example.com.exe", "", std::string(23, '-'), "",
                   "The program enables targeted search.",
                   "Google search phrases will be targeted to a specific web address.",
                   "If the destination web address is not specified, Google search will run all "
                   "over the web.",
                   "", "web address for destination search (example: www.example.com) = ? "}));
  EXPECT_EQ(f.console.unread_input(), 1u);
}

TEST(PageStaging, EnterAloneGivesNoAddress) {
  ProgramFolderFixture f({""});
  seed_earlier_run(f);
  // A preset value shows that Enter alone overwrites it with "".
  f.run.target_address = "unset";
  stage_pages_and_ask_target(f.run, f.console, f.shell);
  EXPECT_EQ(f.run.target_address, "");
  // htm_new is made even when no address is given.
  EXPECT_TRUE(f.exists("htm_new"));
}

TEST(PageStaging, EndOfInputAtThePromptEndsTheRun) {
  ProgramFolderFixture f;
  seed_earlier_run(f);
  // With no scripted input the address prompt meets end of input.
  EXPECT_THROW(stage_pages_and_ask_target(f.run, f.console, f.shell), StopRun);
}

TEST(PageStaging, FilesInsideNamedFoldersAreNotReachedThroughOddNames) {
  ProgramFolderFixture f({""});
  seed_earlier_run(f);
  // A top-level file whose name holds a backslash; the clean-up must not read that name as the
  // path txt_in\a.txt.
  f.write("txt_in\\a.txt", "a file of the program folder whose name holds a backslash");
  stage_pages_and_ask_target(f.run, f.console, f.shell);
  EXPECT_EQ(f.read("txt_in/a.txt"), "input");
}
