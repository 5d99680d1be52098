// Test support for the command interpreter: a temporary program folder with a
// scripted console, and table rows {files before, command line, files after,
// console lines}.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/line_file.h"
#include "shell/shell.h"
#include "test_support/scripted_console.h"
#include "test_support/temp_folder.h"

struct ShellCase {
  // Files "a/b.txt" (content "x"), "a/b.txt=text" or folders "a/".
  std::vector<std::string> before;
  std::string line;
  // The whole tree afterwards (TempFolder::tree form).
  std::vector<std::string> after;
  // The console lines; "{root}" stands for the program folder's path.
  std::vector<std::string> console;
};

struct ShellSandbox {
  void seed(const std::vector<std::string>& entries) const {
    for (const auto& entry : entries) {
      if (!entry.empty() && entry.back() == '/') {
        temp.make_folder(entry);
        continue;
      }
      std::size_t equals = entry.find('=');
      if (equals == std::string::npos)
        temp.write(entry, "x");
      else
        temp.write(entry.substr(0, equals), entry.substr(equals + 1));
    }
  }

  // Runs one line; returns the console lines it wrote.
  std::vector<std::string> run(std::string_view line) {
    std::size_t before = console.lines().size();
    shell.run_command(line);
    std::vector<std::string> lines = console.lines();
    return {lines.begin() + static_cast<long>(before), lines.end()};
  }

  std::vector<std::string> lines_of(std::string_view path) const {
    return read_lines(folder, path);
  }

  std::string with_root(std::string text) const {
    const std::string marker = "{root}";
    for (std::size_t at; (at = text.find(marker)) != std::string::npos;) {
      text.replace(at, marker.size(), folder.root_text());
    }
    return text;
  }

  TempFolder temp;
  ProgramFolder folder{temp.path()};
  ScriptedConsole console;
  Shell shell{folder, console};
};

// Runs each row in a fresh folder and checks the files and the console.
inline void check_cases(const std::vector<ShellCase>& cases) {
  for (const auto& row : cases) {
    ShellSandbox box;
    box.seed(row.before);
    std::vector<std::string> said = box.run(row.line);
    std::vector<std::string> expected;
    for (const auto& line : row.console) expected.push_back(box.with_root(line));
    EXPECT_EQ(box.temp.tree(), row.after) << row.line;
    EXPECT_EQ(said, expected) << row.line;
  }
}
