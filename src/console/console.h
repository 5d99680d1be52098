// The console the run talks through: lines out, single keys and one typed
// line in, a cleared screen. The real console talks to the terminal (or to
// pipes); tests use a scripted one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct KeyPress {
  enum class Kind { none, key, end_of_input };
  Kind kind = Kind::none;
  // One character for a character key; a longer text for a function or arrow
  // key; "\r" for Enter.
  std::string text;
};

class Console {
 public:
  virtual ~Console() = default;

  // Writes bytes as they are.
  virtual void write(std::string_view text) = 0;
  // Without waiting: Kind::none when no key is waiting on a terminal. Off a
  // terminal every input line is one key press (its first byte; an empty line
  // is Enter), and the call waits for the line.
  virtual KeyPress read_key() = 0;
  // One typed line without its line end; nothing at the end of input.
  virtual std::optional<std::string> read_line() = 0;
  // Moves to a new line after read_line when the typed Enter did not.
  virtual void end_typed_line() = 0;
  virtual void clear_screen() = 0;
  // Pause between two polls of read_key that found no key.
  virtual void wait_between_polls() = 0;
  // Whether a line can be rewritten in place (standard output is a terminal).
  virtual bool output_is_terminal() const { return false; }

  // One message line, ended by CR LF.
  void line(std::string_view text = {});
};

// Thrown to end the run; main catches it and returns 0. Files opened by the
// phases are closed by their destructors while it unwinds.
struct StopRun {};
