// A console that answers prompts itself, for --yes and --address: "1" at
// every key prompt (with --yes) and the given address, or Enter, at the
// address prompt. Everything else passes to the real console.
#pragma once

#include <optional>
#include <string>

#include "console/console.h"

class AnsweringConsole : public Console {
 public:
  AnsweringConsole(Console& console, bool yes, std::optional<std::string> address)
      : console_(console), yes_(yes), address_(std::move(address)) {}

  void write(std::string_view text) override { console_.write(text); }
  KeyPress read_key() override;
  std::optional<std::string> read_line() override;
  void end_typed_line() override;
  void clear_screen() override { console_.clear_screen(); }
  void wait_between_polls() override { console_.wait_between_polls(); }
  bool output_is_terminal() const override { return console_.output_is_terminal(); }

 private:
  bool answers_line() const { return yes_ || address_.has_value(); }

  Console& console_;
  bool yes_;
  std::optional<std::string> address_;
};
