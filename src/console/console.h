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

  // One message line, ended by CR LF.
  void line(std::string_view text = {});
};

// The program's exit statuses, the same on every system.
namespace exit_status {
constexpr int done = 0;  // the base was built, or the user chose to end
constexpr int failed = 1;
constexpr int interrupted = 130;  // Ctrl-C
constexpr int terminated = 143;   // SIGTERM
}  // namespace exit_status

// Thrown to end the run; main catches it, writes `reason` (when there is one)
// to standard error and returns `status`. Files opened by the phases are
// closed by their destructors while it unwinds.
struct StopRun {
  int status = exit_status::done;
  std::string reason;
};

// Ends the run with exit status 1 and `reason` on standard error.
[[noreturn]] void stop_run_failed(std::string reason);
