// The command interpreter. The phases do their file work by handing command
// lines such as `dir /b *. > dir_01.txt` to run_command, as they would to the
// Windows command interpreter; this one executes them in-process.
//
// Grammar: optional `cmd /c`, a verb, arguments split at blanks (double quotes
// group and are removed), an optional `> file` or `>> file`. Verbs: dir, copy,
// del, md, rd, rename, cd, chcp, for, find, findstr, sort. A character in a
// file name is data, never syntax. Normal output goes to the redirection
// target, else to the console; error messages always go to the console.
// Nothing outside the program folder is ever written, deleted or renamed.
#pragma once

#include <string_view>

#include "console/console.h"
#include "files/program_folder.h"

class Shell {
 public:
  Shell(ProgramFolder& folder, Console& console) : folder_(folder), console_(console) {}

  // Runs one command line to its end. False when a file operation of the
  // command failed for a reason of the system (a full disk, a denied write),
  // which the folder also notes (ProgramFolder::failure). A command that
  // fails as cmd's would, on a missing file or folder, still gives true:
  // callers judge by the files it leaves.
  bool run_command(std::string_view line);

  // Ends the run (StopRun, status 1, the message naming the file and the
  // system's reason) when a file operation the run depends on has failed.
  void stop_on_failed_file() const;

  ProgramFolder& folder() { return folder_; }
  Console& console() { return console_; }

 private:
  ProgramFolder& folder_;
  Console& console_;
};
