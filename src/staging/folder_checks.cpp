/*
 * Each function first runs its listing command, so the listing file shows the folder as it is now,
 * and then reads that file one line at a time; print_folder_notice only writes to the console.
 */
#include "staging/folder_checks.h"

#include <string>

#include "run/line_file.h"
#include "run/text.h"

bool listing_contains(Shell& shell, const ListingCommand& listing, std::string_view name) {
  shell.run_command(listing.command);
  LineReader reader(shell.folder(), listing.file);
  for (std::string line; reader.next(line);) {
    // Only ASCII letters are lowered, so `name` must be lower-case to ever match.
    if (contains(lower_ascii(rtrim_blanks(line)), name)) return true;
  }
  return false;
}

void delete_listed_files(Shell& shell, const ListingCommand& listing, std::string_view prefix) {
  shell.run_command(listing.command);
  WorkFolder& folder = shell.folder();
  LineReader reader(folder, listing.file);
  for (std::string line; reader.next(line);) {
    if (line.empty() || contains(line, "\\") || contains(line, "/")) continue;
    if (auto host = folder.resolve(std::string(prefix) + lower_ascii(line))) {
      folder.remove_file(*host);
    }
  }
}

void print_folder_notice(Console& console, std::size_t rule_length, std::string_view message) {
  console.line(std::string(rule_length, '-'));
  console.line(message);
  console.line();
}
