// The command interpreter. The phases do their file work by handing command
// lines such as `dir /b *. > dir_01.txt` to run_command, as they would to the
// Windows command interpreter; this one executes them in-process.
//
// Grammar: optional `cmd /c`, a verb, arguments split at blanks (double quotes
// group and are removed), an optional `> file` or `>> file`. Verbs: dir, copy,
// del, md, rd, rename, cd, chcp, for, find, findstr, sort. A character in a
// file name is data, never syntax. Normal output goes to the redirection
// target, else to the console; the interpreter's own messages (and a copy's
// or chcp's report when not redirected) go to the ShellMessages.
// Nothing outside the program folder is ever written, deleted or renamed.
//
// One rule decides how a phase reaches files. Where the user can see the
// effect, it hands command lines to run_command, kept verbatim as named
// constants beside the phase: the tool checks and the staging phases (the
// user may stop at their prompts and look at the folder), the parameters
// (their file is the user's to read) with the promotional page staged into
// htm_in, and the output collection, whose messages, listing files and
// leftovers show. Everywhere else a phase calls the folder layer directly
// (ProgramFolder, the line files, the external sort): the work files of the
// word phases, the rendering and the site pages are the run's own business.
// Three kinds of direct call belong to the visible phases as well: reading
// and writing line files (no command does that), the silent one-by-one
// deletion of the names of a listing file (failures ignored, no message), and
// a rename whose name no command line can carry (a double quote or a
// backslash in it).
#pragma once

#include <string_view>

#include "console/console.h"
#include "files/program_folder.h"
#include "shell/shell_messages.h"

class Shell {
 public:
  // Messages on the console, as the Windows interpreter shows them.
  Shell(ProgramFolder& folder, Console& console) : Shell(folder, console, console_messages_) {}
  Shell(ProgramFolder& folder, Console& console, ShellMessages& messages)
      : folder_(folder), console_(console), messages_(messages) {}

  // Runs one command line to its end. A file operation of the command that
  // fails for a reason of the system (a full disk, a denied write) is noted
  // by the folder (ProgramFolder::failure, see stop_on_failed_file). A
  // command that fails as cmd's would, on a missing file or folder, is no
  // failure: callers judge by the files it leaves.
  void run_command(std::string_view line);

  // Ends the run (StopRun, status 1, the message naming the file and the
  // system's reason) when a file operation the run depends on has failed.
  void stop_on_failed_file() const;

  ProgramFolder& folder() { return folder_; }

 private:
  ProgramFolder& folder_;
  Console& console_;
  ConsoleMessages console_messages_{console_};
  ShellMessages& messages_;
};
