/*
 * Polls Console::read_key until a key arrives or the input ends, pausing through
 * wait_between_polls while no key waits. Prompts that accept keys loop and skip every other key.
 * Prompts that end the run throw StopRun, with status done directly or failed through
 * stop_run_failed.
 */
#include "console/key_prompt.h"

#include <optional>

namespace {

// Waits for a key; nothing at the end of input.
std::optional<std::string> next_key_or_end(Console& console,
                                           const std::function<bool()>& supplies_continue) {
  for (;;) {
    // The callback is asked before each poll, so it can answer "1" while no key arrives.
    if (supplies_continue && supplies_continue()) return "1";
    KeyPress key = console.read_key();
    if (key.kind == KeyPress::Kind::end_of_input) return std::nullopt;
    if (key.kind == KeyPress::Kind::key) return key.text;
    console.wait_between_polls();
  }
}

// Waits for a key; the end of input ends the run with status 1.
std::string next_key(Console& console, const std::function<bool()>& supplies_continue) {
  std::optional<std::string> key = next_key_or_end(console, supplies_continue);
  // An ended input cannot answer the prompt, so the run stops with status 1.
  if (!key) stop_on_ended_input();
  return *key;
}

void print_options(Console& console, const std::vector<std::string>& option_lines) {
  for (const auto& option : option_lines) console.line(option);
}

// "<...> any key to continue and end", then one key or the end of input.
void wait_for_any_key(Console& console) {
  print_options(console, {"<...> any key to continue and end"});
  // The key read is dropped; the end of input ends the wait too.
  next_key_or_end(console, {});
}

}  // namespace

void stop_on_ended_input() { stop_run_failed("The input ended before the last prompt."); }

void ask_continue(Console& console, const std::vector<std::string>& option_lines,
                  const std::function<bool()>& supplies_continue) {
  print_options(console, option_lines);
  for (;;) {
    std::string key = next_key(console, supplies_continue);
    if (key == "1") return;
    if (key == "2") throw StopRun{exit_status::done, {}};
  }
}

void ask_accept_terms(Console& console) {
  ask_continue(console, {"<1> yes, continue", "<2> no, end"});
}

void ask_continue_or_end(Console& console, const std::function<bool()>& supplies_continue) {
  ask_continue(console, {"<1> continue", "<2> end"}, supplies_continue);
}

void ask_end_on_one(Console& console, std::string_view reason) {
  print_options(console, {"<1> = continue and end"});
  // value_or makes the end of input count as "1", so the loop also leaves when input ends; any
  // other key is read and dropped.
  while (next_key_or_end(console, {}).value_or("1") != "1") {
  }
  stop_run_failed(std::string(reason));
}

void ask_any_key_to_end_after_error(Console& console, std::string_view reason) {
  wait_for_any_key(console);
  stop_run_failed(std::string(reason));
}

void ask_any_key_to_end(Console& console) {
  wait_for_any_key(console);
  throw StopRun{exit_status::done, {}};
}
