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

  // Runs one command line to its end. Its success is never reported: callers
  // judge by the files it leaves.
  void run_command(std::string_view line);

  ProgramFolder& folder() { return folder_; }
  Console& console() { return console_; }

 private:
  ProgramFolder& folder_;
  Console& console_;
};
