/*
 * Turns command operands into host paths and entry lists inside the program folder.
 * resolve_operand maps the folder's own forms to its root and leaves every other operand to
 * ProgramFolder::resolve. select builds on it to split an operand into a folder plus a pattern,
 * one name or the whole folder. selected_entries then lists that folder once, filtering by
 * Selection::selects.
 */
#include "shell/shell_paths.h"

#include <algorithm>

#include "files/text.h"
#include "shell/wildcard.h"

namespace fs = std::filesystem;

namespace {

// Whether the operand names the program folder itself: "", ".", ".\", ".\.".
bool names_program_folder(std::string_view operand) {
  if (!operand.empty() && is_separator(operand[0])) return false;
  std::size_t start = 0;
  // The loop runs one past the end so the last part is checked too. Every part between separators
  // must be empty or ".", so ".\." passes and "a\." fails at "a".
  for (std::size_t at = 0; at <= operand.size(); ++at) {
    if (at < operand.size() && !is_separator(operand[at])) continue;
    std::string_view part = operand.substr(start, at - start);
    if (!part.empty() && part != ".") return false;
    start = at + 1;
  }
  return true;
}

std::size_t last_separator(std::string_view operand) { return operand.find_last_of("\\/"); }

Selection select_named(const ProgramFolder& folder, std::string_view operand) {
  Selection selection;
  auto host = resolve_operand(folder, operand);
  if (!host) {
    selection.status = Selection::Status::outside;
    return selection;
  }
  selection.host = *host;
  if (folder.is_folder(*host)) {
    selection.folder = *host;
    selection.prefix = std::string(operand);
    // A folder operand selects all it holds. The prefix gains a backslash so shown names read
    // "htm_in\a.txt", except for the empty operand.
    if (!operand.empty() && !is_separator(operand.back())) selection.prefix += '\\';
    return selection;
  }
  std::size_t cut = last_separator(operand);
  // Otherwise the operand names one entry. The prefix keeps the written folder part ("txt_wrk\"
  // for "txt_wrk\a b.txt"), and name takes the on-disk file name from the resolved path.
  selection.prefix = cut == std::string_view::npos ? "" : std::string(operand.substr(0, cut + 1));
  selection.folder = host->parent_path();
  selection.name = host_text(host->filename());
  if (folder.is_file(*host)) return selection;
  selection.status = folder.is_folder(selection.folder) ? Selection::Status::missing_entry
                                                        : Selection::Status::missing_folder;
  return selection;
}

}  // namespace

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool read_arguments(ShellMessages& messages, const std::vector<Token>& arguments,
                    const std::set<std::string>& allowed, std::vector<std::string>& switches,
                    std::vector<std::string>& operands) {
  for (const auto& argument : arguments) {
    if (!is_switch(argument)) {
      operands.push_back(argument.text);
      continue;
    }
    // "/Q" is stored as "q". Reading stops at the first unknown switch, leaving what was read so
    // far in both vectors.
    std::string name = lower_ascii(std::string_view(argument.text).substr(1));
    if (allowed.count(name) == 0) {
      messages.message("Invalid switch - " + argument.text);
      return false;
    }
    switches.push_back(name);
  }
  return true;
}

bool has_switch(const std::vector<std::string>& switches, std::string_view name) {
  return std::find(switches.begin(), switches.end(), name) != switches.end();
}

std::optional<fs::path> resolve_operand(const ProgramFolder& folder, std::string_view operand) {
  if (names_program_folder(operand)) return folder.root();
  return folder.resolve(operand);
}

std::optional<fs::path> writable_operand(ProgramFolder& folder, std::string_view operand) {
  auto host = resolve_operand(folder, operand);
  // No resolved path exists here, so the note shows the root joined with the operand as written.
  if (!host) {
    (void)folder.note(FileResult::failure("It is a link, or it lies outside the program folder"),
                      "write", folder.root() / host_path(operand));
    return std::nullopt;
  }
  if (!folder.is_folder(*host)) return host;
  (void)folder.note(FileResult::failure("It is a folder"), "write", *host);
  return std::nullopt;
}

bool holds_line_break(std::string_view name) {
  return name.find_first_of("\r\n") != std::string_view::npos;
}

bool Selection::selects(std::string_view entry_name) const {
  if (holds_line_break(entry_name)) return false;
  // A named entry matches by its lower-cased ASCII form, so Page_01.htm matches page_01.HTM.
  if (name) return lower_ascii(entry_name) == lower_ascii(*name);
  return pattern.empty() || matches_wildcard(pattern, entry_name);
}

Selection select(const ProgramFolder& folder, std::string_view operand) {
  std::size_t cut = last_separator(operand);
  std::string_view last = cut == std::string_view::npos ? operand : operand.substr(cut + 1);
  // Only the last component decides. For "htm_out\*.*" the pattern is "*.*", and the prefix
  // "htm_out\" is resolved as the folder.
  if (!has_wildcards(last)) return select_named(folder, operand);
  Selection selection;
  selection.prefix = std::string(operand.substr(0, operand.size() - last.size()));
  selection.pattern = std::string(last);
  auto host = resolve_operand(folder, selection.prefix);
  if (!host) {
    selection.status = Selection::Status::outside;
    return selection;
  }
  selection.folder = *host;
  // host joins the pattern to the folder; it is the path that Could Not Find shows for a pattern.
  selection.host = *host / host_path(last);
  if (!folder.is_folder(*host)) selection.status = Selection::Status::missing_folder;
  return selection;
}

std::vector<FolderEntry> selected_entries(const ProgramFolder& folder, const Selection& selection,
                                          bool files_only) {
  std::vector<FolderEntry> entries =
      folder.list(selection.folder, [&](std::string_view name) { return selection.selects(name); });
  entries.erase(
      std::remove_if(entries.begin(), entries.end(),
                     [&](const FolderEntry& entry) { return files_only && entry.is_folder; }),
      entries.end());
  // A name can match several case variants, such as Case.txt and case.txt. The one spelled exactly
  // as on disk wins; otherwise all matches are returned.
  if (selection.name) {
    // Case variants of the named entry stay apart: keep the one on disk.
    auto exact = std::find_if(entries.begin(), entries.end(), [&](const FolderEntry& entry) {
      return entry.name == *selection.name;
    });
    if (exact != entries.end()) return {*exact};
  }
  return entries;
}

fs::path entry_path(const ProgramFolder& folder, const fs::path& folder_host,
                    std::string_view name) {
  auto found = folder.resolve(host_text(folder_host) + "/" + std::string(name));
  // resolve may find the entry under other letter case. Its result counts only if it lies directly
  // in folder_host; otherwise the name is joined as given.
  if (found && found->parent_path() == folder_host) return *found;
  return folder_host / host_path(name);
}

bool exists(const ProgramFolder& folder, const fs::path& host) {
  return folder.is_file(host) || folder.is_folder(host);
}
