// Where a command's normal output goes: the file named by the line's last
// redirection, else the console, or, for a command whose output only reports
// what it did (copy's count, chcp), the interpreter's messages. Error
// messages bypass it.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "files/program_folder.h"
#include "shell/shell_messages.h"

class ShellOutput {
 public:
  // With `reports`, output that is not redirected goes there instead of the
  // console.
  ShellOutput(Console& console, ProgramFolder& folder, ShellMessages* reports = nullptr)
      : console_(console), folder_(folder), reports_(reports) {}
  // Closes the file that received the output; a failed write is noted as the
  // folder's failure.
  ~ShellOutput();
  ShellOutput(const ShellOutput&) = delete;
  ShellOutput& operator=(const ShellOutput&) = delete;

  // From now on lines go into `stream`, which writes the file `host`; a
  // file that received the output before is closed.
  void redirect(std::ofstream stream, const std::filesystem::path& host);
  // From now on lines are dropped (the `nul` device).
  void discard();

  // One line, ended by CR LF.
  void line(std::string_view text);

  // Whether lines currently go into the file `host`.
  bool writes_to(const std::filesystem::path& host) const { return target_ && *target_ == host; }

 private:
  void finish_file();

  Console& console_;
  ProgramFolder& folder_;
  ShellMessages* reports_;
  std::ofstream file_;
  std::optional<std::filesystem::path> target_;
  bool discard_ = false;
};
