/*
 * Runs prepare_work_folders on set-up program folders and checks the input count, which folders
 * are emptied, made or left alone, and what the console shows. Two cases go on to the end; one
 * ends the run with StopRun at the empty-input prompt.
 */
#include "staging/work_folders.h"

#include <gtest/gtest.h>

#include "test_support/program_folder_fixture.h"

using Lines = std::vector<std::string>;

TEST(WorkFolders, PreparesEveryFolderAndCountsTheInput) {
  ProgramFolderFixture f;
  f.write("txt_in/NOTES.TXT", "upper-case extension");
  f.write("txt_in/b.txt", "b");
  f.write("txt_in/readme.md", "not input");
  f.make_folder("txt_in/sub.txt");  // a folder is no input
  f.write("txt_in/line\nbreak.txt", "no listing line carries its name");
  f.write("htm_out/old.htm", "the published base");
  f.write("htm_new/old.htm", "a new base left unfinished");
  f.write("htm_in/old.htm", "old page");
  f.write("htm_in_old/keep.htm", "only htm_in is cleared");
  f.write("txt_wrk/old.txt", "old copy");
  prepare_work_folders(f.run, f.console, f.shell);

  // Only NOTES.TXT and b.txt count: readme.md has no ".txt", sub.txt is a folder and the name with
  // a line break is left out.
  EXPECT_EQ(f.run.input_count, 2);
  // The published htm_out stays as it is while the unfinished htm_new is emptied.
  EXPECT_EQ(f.files_in("htm_out/"), Lines{"old.htm"});
  EXPECT_EQ(f.files_in("htm_new/"), Lines{});
  EXPECT_EQ(f.files_in("htm_in/"), Lines{});
  EXPECT_EQ(f.files_in("txt_wrk/"), Lines{});
  EXPECT_TRUE(f.exists("htm_wrk"));
  EXPECT_EQ(f.files_in("htm_in_old/"), Lines{"keep.htm"});
  EXPECT_EQ(f.files_in("txt_in/"),
            (Lines{"NOTES.TXT", "b.txt", "line\nbreak.txt", "readme.md", "sub.txt/"}));
  EXPECT_EQ(f.console.lines(),
            (Lines{"left out, a line break in its name: txt_in\\line?break.txt", ""}));
  EXPECT_EQ(f.console.unread_input(), 0u);
}

TEST(WorkFolders, GoesOnWithoutAnOutputFolder) {
  ProgramFolderFixture f;
  f.write("txt_in/a.txt", "a");
  prepare_work_folders(f.run, f.console, f.shell);
  EXPECT_EQ(f.run.input_count, 1);
  EXPECT_TRUE(f.exists("txt_wrk"));
  EXPECT_FALSE(f.exists("htm_out"));
}

TEST(WorkFolders, NoTextInputEndsTheRunOnOne) {
  // "x" and "2" are refused at the prompt and "1" ends it, so one scripted key stays unread.
  ProgramFolderFixture f({"x", "2", "1", "never read"});
  f.write("txt_in/notes.md", "not a text file");
  f.make_folder("txt_in/folder.txt");  // a folder is no input, whatever its name
  EXPECT_THROW(prepare_work_folders(f.run, f.console, f.shell), StopRun);
  Lines shown = f.console.lines();
  Lines tail(shown.end() - 5, shown.end());
  EXPECT_EQ(tail, (Lines{"", std::string(28, '-'), "Subfolder txt_in is empty", "",
                         "<1> = continue and end"}));
  EXPECT_EQ(f.console.unread_input(), 1u);
  // The run ends before htm_in and txt_wrk are made.
  EXPECT_FALSE(f.exists("htm_in"));
  EXPECT_FALSE(f.exists("txt_wrk"));
}
