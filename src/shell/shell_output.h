// Where a command's normal output goes: the console, or the file named by the
// line's last redirection. Error messages bypass it and go to the console.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "console/console.h"

class ShellOutput {
 public:
  explicit ShellOutput(Console& console) : console_(console) {}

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
  Console& console_;
  std::ofstream file_;
  std::optional<std::filesystem::path> target_;
  bool discard_ = false;
};
