#include "console/key_prompt.h"

namespace {

// Waits for a key; ends the run at the end of input.
std::string next_key(Console& console, const std::function<bool()>& supplies_continue) {
  for (;;) {
    if (supplies_continue && supplies_continue()) return "1";
    KeyPress key = console.read_key();
    if (key.kind == KeyPress::Kind::end_of_input) throw StopRun{};
    if (key.kind == KeyPress::Kind::key) return key.text;
    console.wait_between_polls();
  }
}

void print_options(Console& console, const std::vector<std::string>& option_lines) {
  for (const auto& option : option_lines) console.line(option);
}

}  // namespace

void ask_continue(Console& console, const std::vector<std::string>& option_lines,
                  const std::function<bool()>& supplies_continue) {
  print_options(console, option_lines);
  for (;;) {
    std::string key = next_key(console, supplies_continue);
    if (key == "1") return;
    if (key == "2") throw StopRun{};
  }
}

void ask_accept_terms(Console& console) {
  ask_continue(console, {"<1> yes, continue", "<2> no, end"});
}

void ask_continue_or_end(Console& console, const std::function<bool()>& supplies_continue) {
  ask_continue(console, {"<1> continue", "<2> end"}, supplies_continue);
}

void ask_end_on_one(Console& console) {
  print_options(console, {"<1> = continue and end"});
  while (next_key(console, {}) != "1") {
  }
  throw StopRun{};
}

void ask_any_key_to_end(Console& console) {
  print_options(console, {"<...> any key to continue and end"});
  next_key(console, {});
  throw StopRun{};
}
