// Parsing of interpreter command lines.
//
// A line is an optional `cmd /c` (repeatable), a verb and its arguments.
// Arguments are split at blanks and tabs; double quotes group blanks into an
// argument and are removed, and may start or end in the middle of one
// (`"txt_wrk\a b.txt"x` is one argument). Outside quotes, `>` or `>>` starts a
// redirection whose target is the next argument, with or without a blank in
// between; a line may hold several. Every other character is data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Token {
  std::string text;
  // Whether any part of the token stood in double quotes.
  bool quoted = false;
};

struct Redirection {
  std::string target;
  bool append = false;
};

struct Command {
  // The verb as written, quotes removed; empty for an empty line.
  std::string verb;
  std::vector<Token> arguments;
  std::vector<Redirection> redirections;
  // The raw text after the verb; a `for` line is parsed from it, since its
  // redirections belong to the command it repeats.
  std::string tail;
  // False when a redirection has no target.
  bool well_formed = true;
};

Command parse_command_line(std::string_view line);

// A switch is an unquoted argument that starts with "/" and holds no further
// "/" or "\" (so "/b" is a switch and "/etc/x" a path).
bool is_switch(const Token& token);

// `for VAR in (ITEMS) do COMMAND`, parsed from the tail of a `for` line.
struct ForLoop {
  std::string variable;
  std::vector<std::string> items;
  Command command;
};

// Nothing when the tail does not have that shape.
std::optional<ForLoop> parse_for_loop(std::string_view tail);

// The command with every occurrence of `variable` in its verb, arguments and
// redirection targets replaced by `value`. The value is data: it is never
// split or searched for quotes or redirections.
Command substitute(const Command& command, std::string_view variable, std::string_view value);
