// Key prompts: the single-key choices between the phases. The option lines
// are printed once; keys that the prompt does not accept are ignored. End of
// input ends the run like an end key.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

// Ends the run with exit status 1: the input ended while a prompt waited.
[[noreturn]] void stop_on_ended_input();

// "1" continues, "2" ends the run. `supplies_continue`, when given, is asked
// before every read of the keyboard; a yes acts as the key "1".
void ask_continue(Console& console, const std::vector<std::string>& option_lines,
                  const std::function<bool()>& supplies_continue = {});

// "<1> yes, continue" / "<2> no, end".
void ask_accept_terms(Console& console);
// "<1> continue" / "<2> end".
void ask_continue_or_end(Console& console, const std::function<bool()>& supplies_continue = {});

// "<1> = continue and end" after an error notice: only "1" is accepted, and
// it ends the run with exit status 1, `reason` going to standard error.
[[noreturn]] void ask_end_on_one(Console& console, std::string_view reason);
// "<...> any key to continue and end" after an error notice: every key ends
// the run with exit status 1, `reason` going to standard error.
[[noreturn]] void ask_any_key_to_end_after_error(Console& console, std::string_view reason);
// The same prompt after the results: every key, or the end of input, ends
// the run with exit status 0.
[[noreturn]] void ask_any_key_to_end(Console& console);
