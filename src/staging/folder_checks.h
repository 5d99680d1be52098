// Folder tests and clean-ups done through listing files: a command writes a
// listing, and only what the listing holds decides.
#pragma once

#include <cstddef>
#include <string_view>

#include "run/console.h"
#include "run/shell.h"

// A command line that writes a listing, and the file it writes.
struct ListingCommand {
  std::string_view command;
  std::string_view file;
};

// Runs the listing and tells whether a lower-cased line contains `name`.
// Containment, not equality: a folder "htm_in_old" also answers for "htm_in",
// and so does a header line of a long listing that shows a path holding the
// name. Long listings are right-trimmed first.
bool listing_contains(Shell& shell, const ListingCommand& listing, std::string_view name);

// Runs each command line in turn.
template <std::size_t count>
void run_command_lines(Shell& shell, const std::string_view (&lines)[count]) {
  for (std::string_view line : lines) shell.run_command(line);
}

// Runs the listing and deletes every listed file, its name lower-cased and put
// after `prefix` (a folder such as "htm_out\"). Folders are left alone, and
// so is a listed name holding "\" or "/": it cannot be reached as one entry
// of the listed folder, and deleting it as a path could hit another file.
void delete_listed_files(Shell& shell, const ListingCommand& listing, std::string_view prefix);

// The notice before an exit for a missing folder: a rule of `rule_length`
// hyphens, the message and a blank line.
void print_folder_notice(Console& console, std::size_t rule_length, std::string_view message);
