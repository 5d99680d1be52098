// A temporary program folder with everything a phase works through: the
// folder layer over it, a scripted console, the command interpreter and the
// run-wide values. The folder and all in it are removed at the end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/program_folder.h"
#include "run/run.h"
#include "shell/shell.h"
#include "test_support/scripted_console.h"
#include "test_support/temp_folder.h"

struct ProgramFolderFixture {
  // `console_input`: the scripted console's input lines, one key press each.
  explicit ProgramFolderFixture(std::vector<std::string> console_input = {})
      : console(std::move(console_input)) {}

  // Files are named "/"-separated from the program folder ("txt_in/a.txt").
  const std::filesystem::path& path() const { return temp.path(); }
  void write(std::string_view name, std::string_view bytes) const { temp.write(name, bytes); }
  // Writes the file through the folder layer, as a run makes it: a file at
  // the top of the folder is then one the run made (ProgramFolder::made_here).
  void make(std::string_view name, std::string_view bytes);
  // Writes the lines, each ended by CR LF.
  void write_lines(std::string_view name, const std::vector<std::string>& lines) const;
  // The bytes of a file; empty when it is missing.
  std::string read(std::string_view name) const { return temp.read(name); }
  // The CR LF lines of a file (see crlf_lines).
  std::vector<std::string> lines(std::string_view name) const;
  bool exists(std::string_view name) const { return temp.exists(name); }
  void make_folder(std::string_view name) const { temp.make_folder(name); }
  // Every file and folder (TempFolder::tree form).
  std::vector<std::string> tree() const { return temp.tree(); }
  // The entries of the tree that start with `prefix` ("txt_wrk/"), without it.
  std::vector<std::string> files_in(const std::string& prefix) const;
  // Makes files "a/b.txt" (content "x") or "a/b.txt=text", and folders "a/".
  void seed(const std::vector<std::string>& entries) const;

  // Runs one command line; returns the console lines it wrote.
  std::vector<std::string> run_command(std::string_view line);
  // `text` with every "{root}" replaced by the program folder's path.
  std::string with_root(std::string text) const;

  TempFolder temp;
  ProgramFolder folder{temp.path()};
  ScriptedConsole console;
  Shell shell{folder, console};
  ::Run run;
};
