// A console that answers prompts itself, for --yes and --address: "1" at
// every key prompt (with --yes) and the given address, or Enter, at the
// address prompt. Everything else passes to the real console.
#pragma once

#include <optional>
#include <string>

#include "console/forwarding_console.h"

class AnsweringConsole : public ForwardingConsole {
 public:
  AnsweringConsole(Console& console, bool yes, std::optional<std::string> address)
      : ForwardingConsole(console), yes_(yes), address_(std::move(address)) {}

  KeyPress read_key() override;
  std::optional<std::string> read_line() override;
  void end_typed_line() override;

 private:
  bool answers_line() const { return yes_ || address_.has_value(); }

  bool yes_;
  std::optional<std::string> address_;
};
