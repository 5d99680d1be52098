#include "shell/shell.h"

#include <string>

#include "files/text.h"
#include "shell/command_line.h"
#include "shell/shell_commands.h"
#include "shell/shell_paths.h"
#include "shell/wildcard.h"

namespace {

struct Verb {
  std::string_view name;
  CommandHandler handler;
};

constexpr Verb verbs[] = {
    {"dir", run_dir},       {"copy", run_copy},  {"del", run_del},         {"erase", run_del},
    {"md", run_md},         {"mkdir", run_md},   {"rd", run_rd},           {"rmdir", run_rd},
    {"rename", run_rename}, {"ren", run_rename}, {"cd", run_cd},           {"chdir", run_cd},
    {"chcp", run_chcp},     {"find", run_find},  {"findstr", run_findstr}, {"sort", run_sort},
};

CommandHandler handler_of(std::string_view verb) {
  std::string name = lower_ascii(verb);
  for (const auto& entry : verbs) {
    if (entry.name == name) return entry.handler;
  }
  return nullptr;
}

void not_recognized(Console& console, std::string_view verb) {
  console.line("'" + std::string(verb) + "' is not recognized as an internal or external command,");
  console.line("operable program or batch file.");
}

// Creates (or empties, or opens for appending) every target from left to
// right; the output goes to the last. False, with the message, at the first
// target that cannot be opened: the command must not run.
bool open_redirections(ProgramFolder& folder, Console& console,
                       const std::vector<Redirection>& redirections, ShellOutput& out) {
  for (const auto& redirection : redirections) {
    if (lower_ascii(redirection.target) == "nul") {
      out.discard();
      continue;
    }
    auto host = resolve_operand(folder, redirection.target);
    if (!host || folder.is_folder(*host)) {
      console.line(shell_message::access_denied);
      return false;
    }
    if (!folder.is_folder(host->parent_path())) {
      console.line(shell_message::path_not_found);
      return false;
    }
    std::ofstream stream;
    if (!folder.open_for_writing(*host, stream, redirection.append).ok()) {
      console.line(shell_message::access_denied);
      return false;
    }
    out.redirect(std::move(stream), *host);
  }
  return true;
}

void execute(ProgramFolder& folder, Console& console, const Command& command);

// The values a `for` item stands for: the matching file names (with the
// item's folder part) for a pattern, else the item itself.
std::vector<std::string> for_values(const ProgramFolder& folder, const std::string& item) {
  if (!has_wildcards(item)) return {item};
  Selection selection = select(folder, item);
  if (selection.status != Selection::Status::ok) return {};
  std::vector<std::string> values;
  for (const auto& entry : selected_entries(folder, selection, true)) {
    values.push_back(selection.prefix + entry.name);
  }
  return values;
}

void run_for(ProgramFolder& folder, Console& console, const Command& command) {
  auto loop = parse_for_loop(command.tail);
  if (!loop || lower_ascii(loop->command.verb) == "for") {
    return console.line(shell_message::syntax_error);
  }
  if (!handler_of(loop->command.verb)) return not_recognized(console, loop->command.verb);
  for (const auto& item : loop->items) {
    for (const auto& value : for_values(folder, item)) {
      execute(folder, console, substitute(loop->command, loop->variable, value));
    }
  }
}

void execute(ProgramFolder& folder, Console& console, const Command& command) {
  if (command.verb.empty() && command.redirections.empty()) return;
  if (!command.well_formed) return console.line(shell_message::syntax_error);
  if (lower_ascii(command.verb) == "for") return run_for(folder, console, command);
  CommandHandler handler = command.verb.empty() ? nullptr : handler_of(command.verb);
  if (!handler && !command.verb.empty()) return not_recognized(console, command.verb);
  ShellOutput out(console, folder);
  if (!open_redirections(folder, console, command.redirections, out) || !handler) return;
  ShellContext context{folder, console, out};
  handler(context, command.arguments);
}

}  // namespace

void run_cd(ShellContext& context, const std::vector<Token>& arguments) {
  std::vector<std::string> switches, operands;
  if (!read_arguments(context.console, arguments, {"d"}, switches, operands)) return;
  if (operands.empty()) return context.out.line(context.folder.root_text());
  // Each line runs in an interpreter of its own, so a change of folder ends
  // with the line; only a missing folder is worth a message.
  auto host = resolve_operand(context.folder, operands.front());
  if (host && !context.folder.is_folder(*host)) context.error(shell_message::path_not_found);
}

void run_chcp(ShellContext& context, const std::vector<Token>& arguments) {
  if (!arguments.empty() && arguments.front().text != "65001") {
    return context.error("Invalid code page");
  }
  context.out.line("Active code page: 65001");
}

bool Shell::run_command(std::string_view line) {
  bool failed_before = folder_.failure().has_value();
  execute(folder_, console_, parse_command_line(line));
  return failed_before || !folder_.failure();
}

void Shell::stop_on_failed_file() const {
  if (auto failure = folder_.failure()) stop_run_failed(*failure);
}
