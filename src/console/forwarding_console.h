// A console that passes every call to another one; a console that changes
// only some calls (answers prompts itself, keeps a progress line) derives
// from it and overrides just those.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"

class ForwardingConsole : public Console {
 public:
  explicit ForwardingConsole(Console& inner) : inner_(inner) {}

  void write(std::string_view text) override { inner_.write(text); }
  KeyPress read_key() override { return inner_.read_key(); }
  std::optional<std::string> read_line() override { return inner_.read_line(); }
  void end_typed_line() override { inner_.end_typed_line(); }
  void clear_screen() override { inner_.clear_screen(); }
  void wait_between_polls() override { inner_.wait_between_polls(); }
  bool output_is_terminal() const override { return inner_.output_is_terminal(); }

 protected:
  Console& inner() { return inner_; }

 private:
  Console& inner_;
};
