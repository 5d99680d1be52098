/*
 * Stands in for a terminal in tests: each scripted input line is used up once, by either a key
 * read or a line read, and every write lands in one string that lines() cuts back into screen
 * lines, with a clear screen kept as a form feed.
 */
#include "test_support/scripted_console.h"

ScriptedConsole::ScriptedConsole(std::vector<std::string> input_lines)
    : input_(input_lines.begin(), input_lines.end()) {}

void ScriptedConsole::write(std::string_view text) { output_.append(text); }

KeyPress ScriptedConsole::read_key() {
  if (input_.empty()) return {KeyPress::Kind::end_of_input, {}};
  std::string line = input_.front();
  input_.pop_front();
  // A key read uses up a whole script line but keeps only its first character, so "yes" reads as
  // "y" and an empty line as "\r", the Enter key.
  return {KeyPress::Kind::key, line.empty() ? std::string("\r") : line.substr(0, 1)};
}

std::optional<std::string> ScriptedConsole::read_line() {
  if (input_.empty()) return std::nullopt;
  std::string line = input_.front();
  input_.pop_front();
  return line;
}

void ScriptedConsole::end_typed_line() { write("\r\n"); }

void ScriptedConsole::clear_screen() { write("\f"); }

std::vector<std::string> ScriptedConsole::lines() const {
  std::vector<std::string> result;
  std::string current;
  for (std::size_t i = 0; i < output_.size(); ++i) {
    char c = output_[i];
    if (c == '\f') {
      // A form feed also ends the current line, so text written before a clear screen shares its
      // line: "ab\f" gives "ab<CLS>".
      result.push_back(current + "<CLS>");
      current.clear();
      continue;
    }
    // Only CR directly followed by LF ends a line, and the extra step skips the LF; a lone CR or
    // LF stays in the line's text.
    if (c == '\r' && i + 1 < output_.size() && output_[i + 1] == '\n') {
      result.push_back(current);
      current.clear();
      ++i;
      continue;
    }
    current += c;
  }
  // Text after the last CR LF is kept as a last line, while output ending on CR LF adds no empty
  // line.
  if (!current.empty()) result.push_back(current);
  return result;
}
