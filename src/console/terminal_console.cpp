// The parts of the real console that are the same on every system; the key
// reading and the terminal's settings are in the twins of this file.
#include "console/terminal_console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

// Output that cannot be written (a full disk, a closed pipe or file) ends the
// run at the first failure; whatever is written after it, while the run
// unwinds, is dropped.
void TerminalConsole::write(std::string_view text) {
  if (output_failed_) return;
  errno = 0;
  bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) == 0 && written) return;
  output_failed_ = true;
  stop_run_failed(std::string("Cannot write standard output: ") + std::strerror(errno));
}

KeyPress TerminalConsole::read_key() {
  if (keys_from_terminal()) return poll_keyboard();
  std::optional<std::string> line = read_piped_line();
  if (!line) return {KeyPress::Kind::end_of_input, {}};
  return {KeyPress::Kind::key, line->empty() ? std::string("\r") : line->substr(0, 1)};
}

std::optional<std::string> TerminalConsole::read_piped_line() {
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}
