// Where the interpreter's own messages go ("The system cannot find the path
// specified.", "Could Not Find ...", "Active code page: 65001", a copy's
// "N file(s) copied." and the like), apart from the listings a command writes
// to the console. The Windows interpreter shows them on the console; a run
// hides them, or shows them with each command line on standard error.
#pragma once

#include <ostream>
#include <string_view>

#include "console/console.h"

class ShellMessages {
 public:
  virtual ~ShellMessages() = default;
  // Called as each command line starts, before its messages.
  virtual void command_line(std::string_view line) = 0;
  virtual void message(std::string_view text) = 0;
};

// The messages on the console, as the Windows interpreter shows them.
class ConsoleMessages : public ShellMessages {
 public:
  explicit ConsoleMessages(Console& console) : console_(console) {}
  void command_line(std::string_view) override {}
  void message(std::string_view text) override { console_.line(text); }

 private:
  Console& console_;
};

// Every command line and its messages on `stream` (standard error for
// --verbose), or nothing at all when `stream` is null.
class StreamMessages : public ShellMessages {
 public:
  explicit StreamMessages(std::ostream* stream) : stream_(stream) {}
  void command_line(std::string_view line) override;
  void message(std::string_view text) override;

 private:
  std::ostream* stream_;
};
