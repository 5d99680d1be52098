// A console for tests: records everything written and answers key reads and
// line reads from a script of input lines, like the real console off a
// terminal (each line one key press; an empty line is Enter).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "console/console.h"

class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::vector<std::string> input_lines = {});

  void write(std::string_view text) override;
  KeyPress read_key() override;
  std::optional<std::string> read_line() override;
  void end_typed_line() override;
  void clear_screen() override;
  void wait_between_polls() override {}

  // Everything written, the clear screen shown as a form feed.
  const std::string& output() const { return output_; }
  // The output cut into lines at CR LF (a form feed stands alone as "<CLS>").
  std::vector<std::string> lines() const;
  std::size_t unread_input() const { return input_.size(); }

 private:
  std::deque<std::string> input_;
  std::string output_;
};
