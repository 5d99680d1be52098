// The console of a real run: standard output and standard input, which may be
// a terminal or pipes. On a terminal, keys are read raw and without echo, and
// the terminal is put back as it was on every exit, Ctrl-C included.
#pragma once

#include <memory>

#include "console/console.h"

class TerminalConsole : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;

  // Ends the run (StopRun, status 1) when standard output cannot be written.
  void write(std::string_view text) override;
  KeyPress read_key() override;
  std::optional<std::string> read_line() override;
  void end_typed_line() override;
  void clear_screen() override;
  void wait_between_polls() override;
  bool output_is_terminal() const override { return output_is_terminal_; }

 private:
  // The system's key reading, one twin per system.
  struct Keyboard;
  bool keys_from_terminal() const;
  KeyPress poll_keyboard();
  // Off a terminal: one line of standard input, its line end dropped.
  static std::optional<std::string> read_piped_line();

  std::unique_ptr<Keyboard> keyboard_;
  bool output_is_terminal_ = false;
  bool output_failed_ = false;
};
