/*
 * Splits an interpreter command line into a verb, argument tokens and redirections, and parses a
 * `for` loop from the raw tail that its line keeps. read_token is the one scanner that the others
 * use to step through the text: quotes toggle a mode and are dropped, and outside them a blank or
 * a stop character ends a token. substitute fills a loop value into the parsed pieces, never into
 * raw text.
 */
#include "shell/command_line.h"

#include "files/text.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  return at;
}

// Reads one argument from `at` up to a blank or one of `stops` outside
// quotes. Returns the position after it.
std::size_t read_token(std::string_view text, std::size_t at, Token& token,
                       std::string_view stops = ">") {
  bool in_quotes = false;
  for (; at < text.size(); ++at) {
    char c = text[at];
    // A quote is never part of the text, and one anywhere marks the whole token quoted, so `x"a
    // b"y` gives `xa by`.
    if (c == '"') {
      in_quotes = !in_quotes;
      token.quoted = true;
      continue;
    }
    // A stop ends the token without being consumed, so `Dir>x.txt` leaves the `>` for tokenize.
    if (!in_quotes && (is_blank(c) || stops.find(c) != std::string_view::npos)) break;
    token.text += c;
  }
  return at;
}

// Splits arguments and redirections; false when a redirection lacks a target.
bool tokenize(std::string_view text, std::vector<Token>& arguments,
              std::vector<Redirection>& redirections) {
  for (std::size_t at = skip_blanks(text, 0); at < text.size(); at = skip_blanks(text, at)) {
    if (text[at] != '>') {
      Token token;
      at = read_token(text, at, token);
      arguments.push_back(std::move(token));
      continue;
    }
    Redirection redirection;
    // `>>` appends; after either form blanks are skipped before the target, so `>x` and `> x` read
    // alike.
    redirection.append = at + 1 < text.size() && text[at + 1] == '>';
    at = skip_blanks(text, at + (redirection.append ? 2 : 1));
    Token target;
    at = read_token(text, at, target);
    // An empty target means the text ended or another `>` came at once, as in `dir > > x.txt`.
    if (target.text.empty()) return false;
    redirection.target = std::move(target.text);
    redirections.push_back(std::move(redirection));
  }
  return true;
}

bool is_word(const Token& token, std::string_view word) {
  return !token.quoted && lower_ascii(token.text) == word;
}

// Removes any leading `cmd /c` (or `/k`); a bare `cmd` leaves nothing to run.
std::string_view without_interpreter_prefix(std::string_view line) {
  for (;;) {
    std::size_t at = skip_blanks(line, 0);
    Token first;
    std::size_t after = read_token(line, at, first);
    if (!is_word(first, "cmd") && !is_word(first, "cmd.exe")) return line.substr(at);
    Token option;
    std::size_t rest = read_token(line, skip_blanks(line, after), option);
    // A bare `cmd`, or one with some other option, leaves an empty line and so an empty verb.
    if (!is_word(option, "/c") && !is_word(option, "/k")) return {};
    line = trim_blanks(line.substr(rest));
    // cmd drops the outer pair of quotes around a whole quoted command.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"' &&
        line.find('"', 1) == line.size() - 1) {
      line = line.substr(1, line.size() - 2);
    }
  }
}

std::string replace_all(std::string_view text, std::string_view variable, std::string_view value) {
  std::string result;
  for (std::size_t at = 0;;) {
    std::size_t found = text.find(variable, at);
    // An empty variable would match at every position, so the text comes back unchanged; the value
    // goes only into the result and is never searched.
    if (found == std::string_view::npos || variable.empty()) {
      result.append(text.substr(at));
      return result;
    }
    result.append(text.substr(at, found - at)).append(value);
    at = found + variable.size();
  }
}

}  // namespace

bool is_switch(const Token& token) {
  const std::string& text = token.text;
  return !token.quoted && text.size() > 1 && text[0] == '/' &&
         text.find_first_of("/\\", 1) == std::string::npos;
}

Command parse_command_line(std::string_view line) {
  Command command;
  line = without_interpreter_prefix(line);
  std::size_t at = skip_blanks(line, 0);
  Token verb;
  at = read_token(line, at, verb);
  command.verb = verb.text;
  command.tail = std::string(line.substr(at));
  // A switch written straight after the verb ("dir/b") is an argument.
  std::size_t slash = verb.quoted ? std::string::npos : command.verb.find('/');
  // A slash at the start (`/b` as the verb) stays in the verb; `dir/b` splits into `dir` and an
  // unquoted `/b`, ahead of any argument tokenize adds.
  if (slash != std::string::npos && slash > 0) {
    command.arguments.push_back({command.verb.substr(slash), false});
    command.verb.resize(slash);
  }
  command.well_formed = tokenize(command.tail, command.arguments, command.redirections);
  return command;
}

std::optional<ForLoop> parse_for_loop(std::string_view tail) {
  ForLoop loop;
  Token variable, in, done;
  std::size_t at = read_token(tail, skip_blanks(tail, 0), variable);
  at = read_token(tail, skip_blanks(tail, at), in);
  at = skip_blanks(tail, at);
  // The variable must be unquoted, at least two characters and start with `%`; `in` may be in any
  // case.
  if (variable.quoted || variable.text.size() < 2 || variable.text[0] != '%' ||
      !is_word(in, "in") || at >= tail.size() || tail[at] != '(') {
    return std::nullopt;
  }
  for (at = skip_blanks(tail, at + 1); at < tail.size() && tail[at] != ')';
       at = skip_blanks(tail, at)) {
    Token item;
    // Here `)` is the stop instead of `>`, so `x>y` is one item while a quoted `b c.txt` keeps its
    // blank.
    at = read_token(tail, at, item, ")");
    if (!item.text.empty()) loop.items.push_back(std::move(item.text));
  }
  if (at >= tail.size()) return std::nullopt;
  at = read_token(tail, skip_blanks(tail, at + 1), done);
  if (!is_word(done, "do")) return std::nullopt;
  loop.variable = variable.text;
  // The rest after `do` is a full command line, so its redirections go to the repeated command.
  loop.command = parse_command_line(tail.substr(at));
  if (loop.command.verb.empty()) return std::nullopt;
  return loop;
}

Command substitute(const Command& command, std::string_view variable, std::string_view value) {
  // The copy keeps each token's quoted flag and the tail as written.
  Command result = command;
  result.verb = replace_all(command.verb, variable, value);
  for (auto& argument : result.arguments)
    argument.text = replace_all(argument.text, variable, value);
  for (auto& redirection : result.redirections) {
    redirection.target = replace_all(redirection.target, variable, value);
  }
  return result;
}
