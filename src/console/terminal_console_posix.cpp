#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "console/terminal_console.h"
#include "files/text.h"

namespace {

// The terminal settings to put back; shared with the signal handler.
termios saved_settings;
volatile std::sig_atomic_t raw_mode_on = 0;

void restore_terminal() {
  if (raw_mode_on) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
    raw_mode_on = 0;
  }
}

// The shell's convention: 128 plus the signal's number (130 for Ctrl-C, 143
// for SIGTERM). Nothing of the published base is at stake here: it is
// replaced in one step or not at all.
extern "C" void on_stop_signal(int signal_number) {
  restore_terminal();
  _exit(128 + signal_number);
}

void install_stop_handlers() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace

struct TerminalConsole::Keyboard {
  bool is_terminal = isatty(STDIN_FILENO) != 0;

  void enter_raw_mode() {
    if (raw_mode_on || tcgetattr(STDIN_FILENO, &saved_settings) != 0) return;
    termios raw = saved_settings;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    raw_mode_on = 1;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }

  // Keys typed ahead are delivered one at a time; an escape sequence (a
  // function or arrow key) is one key.
  KeyPress poll() {
    enter_raw_mode();
    char bytes[64];
    ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) pending.append(bytes, static_cast<std::size_t>(count));
    if (pending.empty()) return {};
    std::size_t length = pending[0] == '\x1b' ? pending.size() : 1;
    std::string key = pending.substr(0, length);
    pending.erase(0, length);
    if (key == "\n") key = "\r";
    return {KeyPress::Kind::key, key};
  }

  std::string pending;
};

TerminalConsole::TerminalConsole()
    : keyboard_(std::make_unique<Keyboard>()), output_is_terminal_(isatty(STDOUT_FILENO) != 0) {
  install_stop_handlers();
  std::atexit(restore_terminal);
  // From the start, so that a key typed as soon as a prompt shows, before
  // the first read, is not echoed either.
  if (keyboard_->is_terminal) keyboard_->enter_raw_mode();
}

TerminalConsole::~TerminalConsole() { restore_terminal(); }

bool TerminalConsole::keys_from_terminal() const { return keyboard_->is_terminal; }

KeyPress TerminalConsole::poll_keyboard() { return keyboard_->poll(); }

std::optional<std::string> TerminalConsole::read_line() {
  restore_terminal();
  return read_piped_line();
}

void TerminalConsole::end_typed_line() {
  if (!keyboard_->is_terminal) write("\r\n");
}

void TerminalConsole::clear_screen() { write(output_is_terminal_ ? "\x1b[2J\x1b[H" : "\f"); }

void TerminalConsole::wait_between_polls() { usleep(30 * 1000); }
