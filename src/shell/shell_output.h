// Where a command's normal output goes: the console, or the file named by the
// line's last redirection. Error messages bypass it and go to the console.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "files/program_folder.h"

class ShellOutput {
 public:
  ShellOutput(Console& console, ProgramFolder& folder) : console_(console), folder_(folder) {}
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
  std::ofstream file_;
  std::optional<std::filesystem::path> target_;
  bool discard_ = false;
};
