/*
 * Reads txt_in straight from the folder rather than through a listing, keeps files matching *.txt
 * whose names hold a line break, and prints one line for each with its breaks shown as "?".
 */
#include "staging/left_out_inputs.h"

#include <string>

#include "shell/shell_paths.h"
#include "shell/wildcard.h"

namespace {

// The name with each line break shown as "?", as terminals list such names.
std::string shown_name(std::string name) {
  for (char& c : name) {
    if (c == '\r' || c == '\n') c = '?';
  }
  return name;
}

}  // namespace

void report_left_out_inputs(Console& console, const ProgramFolder& folder) {
  auto inputs = folder.resolve("txt_in");
  // Without txt_in nothing is printed.
  if (!inputs) return;
  auto left_out = folder.list(*inputs, [](std::string_view name) {
    return holds_line_break(name) && matches_wildcard("*.txt", name);
  });
  for (const FolderEntry& entry : left_out) {
    if (entry.is_folder) continue;
    console.line("left out, a line break in its name: txt_in\\" + shown_name(entry.name));
  }
}
