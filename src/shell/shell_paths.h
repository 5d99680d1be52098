// How the interpreter's commands read their operands: switches apart from
// operands, and an operand taken apart into the host folder it names and the
// entries it selects there (a pattern, one entry, or the whole folder).
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/program_folder.h"
#include "shell/command_line.h"
#include "shell/shell_messages.h"

// Splits arguments into lower-cased switches (without the "/") and operands,
// both in line order. A switch outside `allowed` gets the message
// "Invalid switch - /X" and makes the result false.
bool read_arguments(ShellMessages& messages, const std::vector<Token>& arguments,
                    const std::set<std::string>& allowed, std::vector<std::string>& switches,
                    std::vector<std::string>& operands);

bool has_switch(const std::vector<std::string>& switches, std::string_view name);

// Host path of an operand; "", "." and ".\" name the program folder itself.
// Nothing when the operand leads outside the program folder.
std::optional<std::filesystem::path> resolve_operand(const ProgramFolder& folder,
                                                     std::string_view operand);

// Checks an operand a command writes into (a redirection target, sort's
// output file): a link, a path outside the program folder or a folder is a
// failed write, noted as the folder's failure. Its host path when it can be
// tried, which may be in a missing folder.
std::optional<std::filesystem::path> writable_operand(ProgramFolder& folder,
                                                      std::string_view operand);

// Whether a name holds a line break: no line of a listing could carry it, so
// no command selects it.
bool holds_line_break(std::string_view name);

struct Selection {
  enum class Status { ok, outside, missing_folder, missing_entry };
  Status status = Status::ok;
  // The host folder the entries are taken from.
  std::filesystem::path folder;
  // The operand's folder part as written, ending with its separator
  // ("txt_in\"), for showing selected names as the line wrote them.
  std::string prefix;
  // A wildcard pattern; empty when one named entry or the whole folder is
  // selected.
  std::string pattern;
  // The named entry (its name on disk) when no pattern was given.
  std::optional<std::string> name;
  // The operand's own host path (for messages about a missing entry).
  std::filesystem::path host;

  bool whole_folder() const { return pattern.empty() && !name; }
  // Never a name that holds a line break (the phase that reads the folder
  // names it).
  bool selects(std::string_view entry_name) const;
};

// An operand without wildcards names one entry; when that entry is a folder
// the operand selects everything in it. With wildcards in its last component
// it selects the matching entries of the folder before it.
Selection select(const ProgramFolder& folder, std::string_view operand);

// The selected entries in listing order, from one read of the folder.
std::vector<FolderEntry> selected_entries(const ProgramFolder& folder, const Selection& selection,
                                          bool files_only);

// The host path of `name` in `folder_host`: an existing entry whose name
// equals it without regard to case (an exact match first), else the name as
// given.
std::filesystem::path entry_path(const ProgramFolder& folder,
                                 const std::filesystem::path& folder_host, std::string_view name);

bool exists(const ProgramFolder& folder, const std::filesystem::path& host);
bool is_separator(char c);
