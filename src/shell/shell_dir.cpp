// dir: the bare form prints names (full host paths with /s), the long form a
// header with the folder's path, one dated line per entry and a summary.
#include <chrono>
#include <ctime>
#include <functional>

#include "files/text.h"
#include "shell/shell_commands.h"
#include "shell/shell_paths.h"

namespace fs = std::filesystem;

namespace {

// Filled by run_dir from the /b and /s switches.
struct DirOptions {
  bool bare = false;
  bool recursive = false;
};

// folders also counts the "." and ".." lines when a listing shows them.
struct Totals {
  std::uintmax_t files = 0;
  std::uintmax_t bytes = 0;
  std::uintmax_t folders = 0;
};

std::string with_thousands(std::uintmax_t number) {
  std::string digits = std::to_string(number);
  // Commas go in from the right, and an insert left of `at` never moves a later spot: 1234567
  // becomes 1234,567, then 1,234,567.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// "mm/dd/yyyy  hh:mm AM" in local time.
std::string listing_time(fs::file_time_type stamp) {
  using namespace std::chrono;
  // The file clock need not be system_clock, so the stamp is carried across as its distance from
  // now on each clock.
  auto offset = duration_cast<system_clock::duration>(stamp - fs::file_time_type::clock::now());
  std::time_t seconds = system_clock::to_time_t(system_clock::now() + offset);
  std::tm parts{};
  // If localtime yields null, parts stays zeroed and the line reads 01/00/1900  12:00 AM.
  if (const std::tm* local = std::localtime(&seconds)) parts = *local;
  // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 01 PM.
  int hour = parts.tm_hour % 12 == 0 ? 12 : parts.tm_hour % 12;
  return zero_padded(parts.tm_mon + 1, 2) + "/" + zero_padded(parts.tm_mday, 2) + "/" +
         zero_padded(parts.tm_year + 1900, 4) + "  " + zero_padded(hour, 2) + ":" +
         zero_padded(parts.tm_min, 2) + (parts.tm_hour < 12 ? " AM" : " PM");
}

std::string entry_line(const FolderEntry& entry) {
  // The folder text is 18 columns, as wide as the size column, so the names line up: the date
  // takes 20 columns, then size, a blank and the name.
  std::string size =
      entry.is_folder ? "    <DIR>         " : right_align(with_thousands(entry.size), 18);
  return listing_time(entry.modified) + size + " " + entry.name;
}

std::string files_summary(const Totals& totals) {
  return right_align(std::to_string(totals.files), 16) + " File(s) " +
         right_align(with_thousands(totals.bytes), 14) + " bytes";
}

std::string folders_summary(const Totals& totals) {
  return right_align(std::to_string(totals.folders), 16) + " Dir(s)";
}

// `.` and `..` belong to every listing of a whole folder or of the
// extensionless names.
bool shows_dot_entries(const Selection& selection) {
  // The pattern is compared as text, so only these exact spellings add the dot lines.
  return selection.whole_folder() || selection.pattern == "*" || selection.pattern == "*.*" ||
         selection.pattern == "*.";
}

// Lists one folder in the long form; returns what it counted.
Totals list_long(ShellContext& context, const Selection& selection,
                 const std::vector<FolderEntry>& entries) {
  Totals totals;
  context.out.line(" Directory of " + host_text(selection.folder));
  context.out.line("");
  if (shows_dot_entries(selection)) {
    // The dot lines carry the current time and are counted as two folders; they are not part of
    // `entries`.
    FolderEntry dot{".", true, false, 0, fs::file_time_type::clock::now()};
    context.out.line(entry_line(dot));
    dot.name = "..";
    context.out.line(entry_line(dot));
    totals.folders = 2;
  }
  for (const auto& entry : entries) {
    context.out.line(entry_line(entry));
    if (entry.is_folder) {
      ++totals.folders;
    } else {
      ++totals.files;
      totals.bytes += entry.size;
    }
  }
  return totals;
}

// Walks the folder and every folder below it, one read of each, and hands
// each folder's selected entries to `visit`. A link to a folder is listed but
// not entered: it may lead back up (a listing without end) or out of the
// program folder.
void walk(ShellContext& context, const Selection& selection,
          const std::function<void(const Selection&, const std::vector<FolderEntry>&)>& visit) {
  // The folder is read once; the same read serves both the filter and the descent, so every
  // subfolder is entered whether or not its name matches the pattern.
  std::vector<FolderEntry> all = context.folder.list(selection.folder);
  std::vector<FolderEntry> chosen;
  for (const auto& entry : all) {
    if (selection.selects(entry.name)) chosen.push_back(entry);
  }
  visit(selection, chosen);
  for (const auto& entry : all) {
    if (!entry.is_folder || entry.is_link) continue;
    // The copy keeps the pattern and only moves to the subfolder.
    Selection below = selection;
    below.folder = selection.folder / host_path(entry.name);
    walk(context, below, visit);
  }
}

bool list_bare_recursive(ShellContext& context, const Selection& selection) {
  bool any = false;
  walk(context, selection, [&](const Selection& at, const std::vector<FolderEntry>& entries) {
    for (const auto& entry : entries)
      context.out.line(host_text(at.folder / host_path(entry.name)));
    any = any || !entries.empty();
  });
  return any;
}

bool list_long_recursive(ShellContext& context, const Selection& selection) {
  Totals all;
  walk(context, selection, [&](const Selection& at, const std::vector<FolderEntry>& entries) {
    // A folder with nothing selected prints nothing, not even its header.
    if (entries.empty()) return;
    Totals here = list_long(context, at, entries);
    context.out.line(files_summary(here));
    context.out.line("");
    all.files += here.files;
    all.bytes += here.bytes;
    all.folders += here.folders;
  });
  // Dot lines are only counted for folders that had entries, so a walk that found nothing at all
  // reports an empty listing.
  if (all.files + all.folders == 0) return false;
  context.out.line("     Total Files Listed:");
  context.out.line(files_summary(all));
  context.out.line(folders_summary(all));
  return true;
}

bool list_plain(ShellContext& context, const DirOptions& options, const Selection& selection) {
  std::vector<FolderEntry> entries = selected_entries(context.folder, selection, false);
  if (options.bare) {
    for (const auto& entry : entries) context.out.line(entry.name);
    return !entries.empty();
  }
  Totals totals = list_long(context, selection, entries);
  // When the dot lines are shown, folders is at least 2, so a whole-folder listing is never
  // reported empty.
  if (totals.files + totals.folders == 0) return false;
  context.out.line(files_summary(totals));
  context.out.line(folders_summary(totals));
  return true;
}

void list_operand(ShellContext& context, const DirOptions& options, std::string_view operand) {
  Selection selection = select(context.folder, operand);
  if (selection.status == Selection::Status::outside)
    return context.error(shell_message::access_denied);
  if (selection.status == Selection::Status::missing_folder) {
    return context.error(shell_message::path_not_found);
  }
  bool listed = false;
  // With /s a name missing from the top folder is still searched for in the folders below it.
  if (selection.status == Selection::Status::ok || options.recursive) {
    if (!options.recursive)
      listed = list_plain(context, options, selection);
    else if (options.bare)
      listed = list_bare_recursive(context, selection);
    else
      listed = list_long_recursive(context, selection);
  }
  if (!listed) context.error(shell_message::listing_empty);
}

}  // namespace

void run_dir(ShellContext& context, const std::vector<Token>& arguments) {
  std::vector<std::string> switches, operands;
  // Switches other than b and s make read_arguments fail, as the dir test of /x shows.
  if (!read_arguments(context.messages, arguments, {"b", "s"}, switches, operands)) return;
  DirOptions options{has_switch(switches, "b"), has_switch(switches, "s")};
  // No operand lists the current folder, and each operand is listed on its own, so an error on one
  // does not stop the others.
  if (operands.empty()) operands.push_back("");
  for (const auto& operand : operands) list_operand(context, options, operand);
}
