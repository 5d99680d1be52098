// del, md, rd and rename.
#include "files/text.h"
#include "shell/shell_commands.h"
#include "shell/shell_paths.h"

namespace fs = std::filesystem;

namespace {

void delete_file(ShellContext& context, const fs::path& host) {
  // The open redirection target cannot be deleted, as on Windows; deleting
  // it here would make the command's own output vanish.
  if (context.out.writes_to(host)) return context.error(shell_message::in_use);
  // The program's own file is never a work file, whatever pattern names it
  // ("www.x.htm.exe" matches "*.htm*"): a clean-up passes over it.
  if (context.folder.is_own_program(host)) return;
  // Only a failed removal goes on to report; success returns at once.
  FileResult removed = context.folder.remove_file(host);
  if (removed.ok()) return;
  // A file the command line was asked to delete stays: a later step could
  // read it as its own.
  (void)context.folder.note(removed, "delete", host);
  // Two error lines: the path that failed, then the reason.
  context.error(host_text(host));
  context.error(shell_message::access_denied);
}

void delete_operand(ShellContext& context, std::string_view operand) {
  Selection selection = select(context.folder, operand);
  switch (selection.status) {
    case Selection::Status::outside:
      return context.error(shell_message::access_denied);
    case Selection::Status::missing_folder:
      return context.error(shell_message::path_not_found);
    case Selection::Status::missing_entry:
      // The could_not_find text is followed by the host path that was not found.
      return context.error(std::string(shell_message::could_not_find) + host_text(selection.host));
    case Selection::Status::ok:
      break;
  }
  // A plain name is deleted directly, with no listing of its folder.
  if (selection.name) return delete_file(context, selection.host);
  std::vector<FolderEntry> entries = selected_entries(context.folder, selection, true);
  if (entries.empty()) {
    // A whole-folder operand is shown as its folder followed by *, any other as the pattern's host
    // path.
    std::string shown =
        selection.whole_folder() ? host_text(selection.folder / "*") : host_text(selection.host);
    return context.error(std::string(shell_message::could_not_find) + shown);
  }
  // Each failing file reports on its own and does not stop the rest.
  for (const auto& entry : entries) delete_file(context, selection.folder / host_path(entry.name));
}

// Makes the folder and every missing folder above it.
bool make_folders(ShellContext& context, const fs::path& host) {
  // Starting at the root, each part of the path is made if it is not already a folder; a part that
  // is a file makes the step fail, and the caller reports path not found.
  fs::path current = context.folder.root();
  for (const auto& part : host.lexically_relative(current)) {
    current /= part;
    if (!context.folder.is_folder(current) && !context.folder.make_folder(current).ok()) return false;
  }
  return true;
}

void make_operand(ShellContext& context, std::string_view operand) {
  auto host = resolve_operand(context.folder, operand);
  if (!host) return context.error(shell_message::access_denied);
  // A file or a folder of that name counts, and the message quotes the operand as it was typed.
  if (exists(context.folder, *host)) {
    return context.error("A subdirectory or file " + std::string(operand) + " already exists.");
  }
  if (!make_folders(context, *host)) context.error(shell_message::path_not_found);
}

void remove_operand(ShellContext& context, std::string_view operand) {
  auto host = resolve_operand(context.folder, operand);
  // The program folder itself is never removed; the checks below run in order, so a file is
  // reported as not a folder before the folder test.
  if (!host || *host == context.folder.root()) return context.error(shell_message::access_denied);
  if (context.folder.is_file(*host)) return context.error(shell_message::not_a_folder);
  if (!context.folder.is_folder(*host)) return context.error(shell_message::file_not_found);
  if (!context.folder.list(*host).empty()) return context.error(shell_message::not_empty);
  if (!context.folder.remove_folder(*host).ok()) context.error(shell_message::access_denied);
}

// The new name must be one entry in the same folder: no separator, drive colon or wildcard, and
// neither . nor ..
bool is_bare_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("\\/:*?") == std::string_view::npos;
}

// This is shared by del, md and rd: read_arguments rejects switches outside `allowed`, no operand
// is a syntax error, and the operands are handled one after another.
void for_each_operand(ShellContext& context, const std::vector<Token>& arguments,
                      const std::set<std::string>& allowed,
                      void (*action)(ShellContext&, std::string_view)) {
  std::vector<std::string> switches, operands;
  if (!read_arguments(context.messages, arguments, allowed, switches, operands)) return;
  if (operands.empty()) return context.error(shell_message::syntax_error);
  for (const auto& operand : operands) action(context, operand);
}

}  // namespace

void run_del(ShellContext& context, const std::vector<Token>& arguments) {
  // del accepts q and f, which are not passed on to delete_operand.
  for_each_operand(context, arguments, {"q", "f"}, delete_operand);
}

void run_md(ShellContext& context, const std::vector<Token>& arguments) {
  for_each_operand(context, arguments, {}, make_operand);
}

void run_rd(ShellContext& context, const std::vector<Token>& arguments) {
  for_each_operand(context, arguments, {"q"}, remove_operand);
}

void run_rename(ShellContext& context, const std::vector<Token>& arguments) {
  std::vector<std::string> switches, operands;
  if (!read_arguments(context.messages, arguments, {}, switches, operands)) return;
  if (operands.size() != 2 || !is_bare_name(operands[1])) {
    return context.error(shell_message::syntax_error);
  }
  auto host = resolve_operand(context.folder, operands[0]);
  if (!host || *host == context.folder.root()) return context.error(shell_message::access_denied);
  if (!exists(context.folder, *host)) return context.error(shell_message::file_not_found);
  fs::path folder = host->parent_path();
  // taken is the path entry_path gives for the new name in that folder; only when it is another
  // entry than the source is the rename refused as a duplicate.
  fs::path taken = entry_path(context.folder, folder, operands[1]);
  if (taken != *host && exists(context.folder, taken)) {
    return context.error(shell_message::duplicate_name);
  }
  // The target uses the new name as typed, so a change of letter case alone still differs from the
  // host path and is passed to rename; an identical path is skipped.
  fs::path target = folder / host_path(operands[1]);
  if (target != *host && !context.folder.rename(*host, target).ok()) {
    context.error(shell_message::access_denied);
  }
}
