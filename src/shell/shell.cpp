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

// Verbs whose output only reports what they did: not a listing the user is
// meant to read, so it goes with the interpreter's messages.
bool only_reports(std::string_view verb) {
  std::string name = lower_ascii(verb);
  return name == "copy" || name == "chcp";
}

void not_recognized(ShellMessages& messages, std::string_view verb) {
  messages.message("'" + std::string(verb) +
                   "' is not recognized as an internal or external command,");
  messages.message("operable program or batch file.");
}

// Creates (or empties, or opens for appending) every target from left to
// right; the output goes to the last. False, with the message, at the first
// target that cannot be opened: the command must not run. A target in a
// missing folder fails as cmd's does, and the caller judges that.
bool open_redirections(ProgramFolder& folder, ShellMessages& messages,
                       const std::vector<Redirection>& redirections, ShellOutput& out) {
  for (const auto& redirection : redirections) {
    if (lower_ascii(redirection.target) == "nul") {
      out.discard();
      continue;
    }
    auto host = writable_operand(folder, redirection.target);
    if (!host) {
      messages.message(shell_message::access_denied);
      return false;
    }
    if (!folder.is_folder(host->parent_path())) {
      messages.message(shell_message::path_not_found);
      return false;
    }
    std::ofstream stream;
    if (!folder.open_for_writing(*host, stream, redirection.append).ok()) {
      messages.message(shell_message::access_denied);
      return false;
    }
    out.redirect(std::move(stream), *host);
  }
  return true;
}

struct Interpreter {
  ProgramFolder& folder;
  Console& console;
  ShellMessages& messages;
};

void execute(const Interpreter& shell, const Command& command);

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

void run_for(const Interpreter& shell, const Command& command) {
  auto loop = parse_for_loop(command.tail);
  if (!loop || lower_ascii(loop->command.verb) == "for") {
    return shell.messages.message(shell_message::syntax_error);
  }
  if (!handler_of(loop->command.verb)) return not_recognized(shell.messages, loop->command.verb);
  for (const auto& item : loop->items) {
    for (const auto& value : for_values(shell.folder, item)) {
      execute(shell, substitute(loop->command, loop->variable, value));
    }
  }
}

void execute(const Interpreter& shell, const Command& command) {
  if (command.verb.empty() && command.redirections.empty()) return;
  if (!command.well_formed) return shell.messages.message(shell_message::syntax_error);
  if (lower_ascii(command.verb) == "for") return run_for(shell, command);
  CommandHandler handler = command.verb.empty() ? nullptr : handler_of(command.verb);
  if (!handler && !command.verb.empty()) return not_recognized(shell.messages, command.verb);
  ShellOutput out(shell.console, shell.folder,
                  only_reports(command.verb) ? &shell.messages : nullptr);
  if (!open_redirections(shell.folder, shell.messages, command.redirections, out) || !handler)
    return;
  ShellContext context{shell.folder, shell.messages, out};
  handler(context, command.arguments);
}

}  // namespace

void run_cd(ShellContext& context, const std::vector<Token>& arguments) {
  std::vector<std::string> switches, operands;
  if (!read_arguments(context.messages, arguments, {"d"}, switches, operands)) return;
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

void Shell::run_command(std::string_view line) {
  messages_.command_line(line);
  execute({folder_, console_, messages_}, parse_command_line(line));
}

void Shell::stop_on_failed_file() const {
  if (auto failure = folder_.failure()) stop_run_failed(*failure);
}
