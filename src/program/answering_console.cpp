#include "program/answering_console.h"

KeyPress AnsweringConsole::read_key() {
  if (yes_) return {KeyPress::Kind::key, "1"};
  return inner().read_key();
}

std::optional<std::string> AnsweringConsole::read_line() {
  if (!answers_line()) return inner().read_line();
  return address_.value_or("");
}

// The answer was never typed, so no Enter moved to a new line.
void AnsweringConsole::end_typed_line() {
  if (!answers_line()) return inner().end_typed_line();
  inner().write("\r\n");
}
