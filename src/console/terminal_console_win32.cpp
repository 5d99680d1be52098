#include "console/terminal_console.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

namespace {

// The console state to put back; shared with the Ctrl-C handler, which runs
// on a thread of its own.
HANDLE input_handle = INVALID_HANDLE_VALUE;
DWORD saved_input_mode = 0;
volatile LONG raw_mode_on = 0;
UINT saved_output_code_page = 0;

void restore_input_mode() {
  if (InterlockedExchange(&raw_mode_on, 0) != 0) SetConsoleMode(input_handle, saved_input_mode);
}

void restore_console() {
  restore_input_mode();
  if (saved_output_code_page != 0) SetConsoleOutputCP(saved_output_code_page);
}

// Ctrl-C and Ctrl-Break end as Ctrl-C does elsewhere; closing the window or
// logging off as SIGTERM does.
BOOL WINAPI on_stop_event(DWORD event) {
  restore_console();
  bool by_key = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
  ExitProcess(static_cast<UINT>(by_key ? exit_status::interrupted : exit_status::terminated));
}

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// Bytes pass through unchanged in both directions: no CR LF translation, and
// no end of input at a Ctrl-Z inside piped answers.
void use_binary_streams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

std::string utf8_of(const wchar_t* text, int length) {
  if (length <= 0) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, &bytes[0], size, nullptr, nullptr);
  return bytes;
}

// Keys that only change others (Shift, Ctrl, Alt, the locks, the Windows
// keys) are no key presses of their own.
bool is_modifier(WORD key_code) {
  switch (key_code) {
    case VK_SHIFT: case VK_CONTROL: case VK_MENU: case VK_CAPITAL:
    case VK_NUMLOCK: case VK_SCROLL: case VK_LWIN: case VK_RWIN:
      return true;
    default:
      return false;
  }
}

}  // namespace

struct TerminalConsole::Keyboard {
  bool is_terminal = is_console(input_handle);

  void enter_raw_mode() {
    if (raw_mode_on || !GetConsoleMode(input_handle, &saved_input_mode)) return;
    DWORD raw = saved_input_mode & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
    raw_mode_on = 1;
    SetConsoleMode(input_handle, raw);
  }

  // Keys typed ahead are delivered one at a time; a key that makes no
  // character (a function or arrow key) is a text of several characters.
  KeyPress poll() {
    enter_raw_mode();
    take_waiting_events();
    if (pending.empty()) return {};
    std::string key = pending.front();
    pending.pop_front();
    return {KeyPress::Kind::key, key};
  }

  void take_waiting_events() {
    DWORD waiting = 0;
    if (!GetNumberOfConsoleInputEvents(input_handle, &waiting) || waiting == 0) return;
    INPUT_RECORD records[64];
    DWORD count = 0;
    if (!ReadConsoleInputW(input_handle, records, waiting < 64 ? waiting : 64, &count)) return;
    for (DWORD i = 0; i < count; ++i) {
      if (records[i].EventType == KEY_EVENT) take_key(records[i].Event.KeyEvent);
    }
  }

  void take_key(const KEY_EVENT_RECORD& event) {
    if (!event.bKeyDown || is_modifier(event.wVirtualKeyCode)) return;
    std::string key = key_text(event);
    if (key.empty()) return;
    for (WORD repeat = 0; repeat < (event.wRepeatCount ? event.wRepeatCount : 1); ++repeat) {
      pending.push_back(key);
    }
  }

  // A surrogate pair arrives as two events and makes one character.
  std::string key_text(const KEY_EVENT_RECORD& event) {
    wchar_t unit = event.uChar.UnicodeChar;
    if (unit == 0) return "\x1b[" + std::to_string(event.wVirtualKeyCode) + "~";
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      high_surrogate = unit;
      return {};
    }
    wchar_t units[2] = {high_surrogate, unit};
    bool paired = high_surrogate != 0 && unit >= 0xDC00 && unit <= 0xDFFF;
    high_surrogate = 0;
    return paired ? utf8_of(units, 2) : utf8_of(&unit, 1);
  }

  // One line typed with the console's own editing and echo.
  std::optional<std::string> read_line() {
    restore_input_mode();
    std::wstring typed;
    wchar_t buffer[256];
    for (;;) {
      DWORD count = 0;
      if (!ReadConsoleW(input_handle, buffer, 256, &count, nullptr) || count == 0) break;
      typed.append(buffer, count);
      if (typed.back() == L'\n') break;
    }
    if (typed.empty()) return std::nullopt;
    while (!typed.empty() && (typed.back() == L'\n' || typed.back() == L'\r')) typed.pop_back();
    return utf8_of(typed.data(), static_cast<int>(typed.size()));
  }

  std::deque<std::string> pending;
  wchar_t high_surrogate = 0;
};

TerminalConsole::TerminalConsole() {
  input_handle = GetStdHandle(STD_INPUT_HANDLE);
  use_binary_streams();
  keyboard_ = std::make_unique<Keyboard>();
  output_is_terminal_ = is_console(GetStdHandle(STD_OUTPUT_HANDLE));
  saved_output_code_page = GetConsoleOutputCP();
  SetConsoleOutputCP(CP_UTF8);
  SetConsoleCtrlHandler(on_stop_event, TRUE);
  std::atexit(restore_console);
}

TerminalConsole::~TerminalConsole() { restore_console(); }

bool TerminalConsole::keys_from_terminal() const { return keyboard_->is_terminal; }

KeyPress TerminalConsole::poll_keyboard() { return keyboard_->poll(); }

std::optional<std::string> TerminalConsole::read_line() {
  if (keyboard_->is_terminal) return keyboard_->read_line();
  return read_piped_line();
}

void TerminalConsole::end_typed_line() {
  if (!keyboard_->is_terminal) write("\r\n");
}

// Blanks the whole screen buffer and puts the cursor home; off a console the
// reader sees a form feed.
void TerminalConsole::clear_screen() {
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO screen;
  if (!output_is_terminal_ || !GetConsoleScreenBufferInfo(output, &screen)) {
    write("\f");
    return;
  }
  std::fflush(stdout);
  DWORD cells = static_cast<DWORD>(screen.dwSize.X) * static_cast<DWORD>(screen.dwSize.Y);
  DWORD done = 0;
  COORD home = {0, 0};
  FillConsoleOutputCharacterW(output, L' ', cells, home, &done);
  FillConsoleOutputAttribute(output, screen.wAttributes, cells, home, &done);
  SetConsoleCursorPosition(output, home);
}

void TerminalConsole::wait_between_polls() { Sleep(30); }
