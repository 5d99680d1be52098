#include "program/tool_checks.h"

#include <string>
#include <vector>

#include "console/key_prompt.h"
#include "shell/listing.h"

namespace {

const std::string path_hint = "The system path to the program is most likely to be configured.";

struct ToolCheck {
  std::string name;
  std::vector<std::string> command_lines;
  std::string output_file;
  int lines_required;
  std::vector<std::string> notice;
};

// The fresh check files of find and findstr: earlier check files are removed
// first, so neither reads a stale one. They are named one by one: a file of
// the user's named like them (check_notes.txt) is no check file.
const std::vector<std::string> fresh_listing = {
    "dir > out_null.txt",
    "cmd /c for %i in (check_01.txt check_02.txt) do del /q %i >> out_null.txt",
    "cmd /c dir > check_01.txt"};

std::vector<ToolCheck> tool_checks() {
  auto with_fresh_listing = [](const std::string& tool_line) {
    std::vector<std::string> lines = fresh_listing;
    lines.push_back(tool_line);
    return lines;
  };
  return {
      {"cmd",
       {"cmd /c dir *. > check_01.txt"},
       "check_01.txt",
       1,
       {"Checking for cmd.exe!", path_hint}},
      {"find",
       with_fresh_listing("cmd /c find /i \".exe\" check_01.txt >  check_02.txt"),
       "check_02.txt",
       2,
       {"Checking for find.exe!", path_hint}},
      {"findstr",
       with_fresh_listing("cmd /c findstr /i \".exe\" check_01.txt > check_02.txt"),
       "check_02.txt",
       1,
       {"Checking for findstr.exe!", path_hint}},
      {"sort",
       {"dir > check_01.txt", "del /q check_01.txt check_02.txt", "dir *. > check_01.txt",
        "sort check_01.txt /o check_02.txt"},
       "check_02.txt",
       2,
       {"Checking for sort.exe",
        "It is probably necessary to set the system path to the program."}},
  };
}

void run_check(const ToolCheck& check, Console& console, Shell& shell) {
  console.line(check.name);
  for (const auto& command_line : check.command_lines) shell.run_command(command_line);
  // A folder the program cannot write to fails every check: say why.
  shell.stop_on_failed_file();
  if (count_non_blank_lines(shell.folder(), check.output_file) >= check.lines_required) return;
  console.line(std::string(21, '-'));
  for (const auto& line : check.notice) console.line(line);
  ask_end_on_one(console, "The check of " + check.name + " failed.");
}

}  // namespace

void check_tools(Console& console, Shell& shell) {
  console.line(std::string(27, '-'));
  console.line("Checking the accessibility of some urgently needed programs:");
  console.line("cmd.exe, find.exe, findstr.exe, sort.exe");
  for (const auto& check : tool_checks()) run_check(check, console, shell);
}
