// Table rows for the command interpreter's tests: {files before, command line,
// files after, console lines}, each run in a fresh program folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/program_folder_fixture.h"

struct ShellCase {
  // Files "a/b.txt" (content "x"), "a/b.txt=text" or folders "a/".
  std::vector<std::string> before;
  std::string line;
  // The whole tree afterwards (TempFolder::tree form).
  std::vector<std::string> after;
  // The console lines; "{root}" stands for the program folder's path.
  std::vector<std::string> console;
};

// Runs each row in a fresh folder and checks the files and the console.
inline void check_cases(const std::vector<ShellCase>& cases) {
  for (const auto& row : cases) {
    ProgramFolderFixture box;
    box.seed(row.before);
    std::vector<std::string> said = box.run_command(row.line);
    std::vector<std::string> expected;
    for (const auto& line : row.console) expected.push_back(box.with_root(line));
    EXPECT_EQ(box.tree(), row.after) << row.line;
    EXPECT_EQ(said, expected) << row.line;
  }
}
