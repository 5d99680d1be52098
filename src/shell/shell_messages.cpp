/*
 * Writes each command line after "> " and each message after two blanks, flushing each one; a null
 * stream drops both.
 */
#include "shell/shell_messages.h"

void StreamMessages::command_line(std::string_view line) {
  if (stream_) *stream_ << "> " << line << '\n' << std::flush;
}

void StreamMessages::message(std::string_view text) {
  if (stream_) *stream_ << "  " << text << '\n' << std::flush;
}
