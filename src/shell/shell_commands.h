// The interpreter's built-in commands. Each takes the line's arguments after
// the verb; redirections are already in place in `out`. Normal output goes
// to `out`, messages to `messages`, and nothing outside the program folder
// is ever changed.
#pragma once

#include <string_view>
#include <vector>

#include "files/program_folder.h"
#include "shell/command_line.h"
#include "shell/shell_messages.h"
#include "shell/shell_output.h"

struct ShellContext {
  ProgramFolder& folder;
  ShellMessages& messages;
  ShellOutput& out;

  void error(std::string_view message) const { messages.message(message); }
};

// The messages of the Windows interpreter, word for word.
namespace shell_message {
constexpr std::string_view path_not_found = "The system cannot find the path specified.";
constexpr std::string_view file_not_found = "The system cannot find the file specified.";
constexpr std::string_view access_denied = "Access is denied.";
constexpr std::string_view syntax_error = "The syntax of the command is incorrect.";
constexpr std::string_view listing_empty = "File Not Found";
constexpr std::string_view could_not_find = "Could Not Find ";
constexpr std::string_view in_use =
    "The process cannot access the file because it is being used by another process.";
constexpr std::string_view not_empty = "The directory is not empty.";
constexpr std::string_view not_a_folder = "The directory name is invalid.";
constexpr std::string_view duplicate_name =
    "A duplicate file name exists, or the file cannot be found.";
constexpr std::string_view onto_itself = "The file cannot be copied onto itself.";
}  // namespace shell_message

using CommandHandler = void (*)(ShellContext& context, const std::vector<Token>& arguments);

// dir [/b] [/s] [PATH...]
void run_dir(ShellContext& context, const std::vector<Token>& arguments);
// copy [/y] SOURCE [DESTINATION]
void run_copy(ShellContext& context, const std::vector<Token>& arguments);
// del [/q] PATH...
void run_del(ShellContext& context, const std::vector<Token>& arguments);
// md PATH...
void run_md(ShellContext& context, const std::vector<Token>& arguments);
// rd PATH...
void run_rd(ShellContext& context, const std::vector<Token>& arguments);
// rename PATH NAME
void run_rename(ShellContext& context, const std::vector<Token>& arguments);
// cd [PATH]
void run_cd(ShellContext& context, const std::vector<Token>& arguments);
// chcp [65001]
void run_chcp(ShellContext& context, const std::vector<Token>& arguments);
// find [/i] [/c] "TEXT" FILE...
void run_find(ShellContext& context, const std::vector<Token>& arguments);
// findstr [/i] "TEXT" FILE...
void run_findstr(ShellContext& context, const std::vector<Token>& arguments);
// sort [INPUT] [/o OUTPUT]
void run_sort(ShellContext& context, const std::vector<Token>& arguments);
