/*
 * Runs listing command lines through the shell, then reads the listing files they write, line by
 * line, to test for folders, delete listed files or count lines.
 */
#include "shell/listing.h"

#include "files/line_file.h"
#include "files/text.h"

bool folder_listed(Shell& shell, std::string_view listing_line, std::string_view listing_file,
                   std::string_view name) {
  shell.run_command(listing_line);
  shell.stop_on_failed_file();
  LineReader reader(shell.folder(), listing_file);
  for (std::string line; reader.next(line);) {
    // Only the line is lower-cased, so `name` must already be in lower case.
    if (contains(lower_ascii(line), name)) return true;
  }
  return false;
}

std::vector<bool> folders_listed_long(Shell& shell, const std::vector<std::string>& names) {
  shell.run_command("dir *. > dir_cur.txt");
  shell.stop_on_failed_file();
  std::vector<bool> found(names.size(), false);
  LineReader reader(shell.folder(), "dir_cur.txt");
  for (std::string line; reader.next(line);) {
    // Trailing blanks are removed before matching, and each line may satisfy several names.
    std::string lowered = lower_ascii(rtrim_blanks(line));
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (contains(lowered, names[i])) found[i] = true;
    }
  }
  return found;
}

void clear_folder(Shell& shell, std::string_view folder) {
  std::string name(folder);
  shell.run_command("dir > " + name + "\\f_01.txt");
  shell.run_command("del /q " + name + "\\*.* > out_null.list");
  shell.run_command("rd " + name + " > out_null.list");
}

void delete_by_listing(Shell& shell, std::string_view listing_line, std::string_view folder) {
  shell.run_command(listing_line);
  shell.stop_on_failed_file();
  ProgramFolder& work_folder = shell.folder();
  std::optional<std::filesystem::path> listed_folder =
      folder.empty() ? work_folder.root() : work_folder.resolve(folder);
  if (!listed_folder) return;
  // The names are read first: Windows cannot delete the listing while it is open.
  for (const std::string& line : read_lines(work_folder, "dir_01.txt")) {
    auto entry = work_folder.find_entry(*listed_folder, lower_ascii(line));
    // A name not found in that folder is skipped.
    if (entry && (!folder.empty() || work_folder.made_here(*entry))) {
      (void)work_folder.remove_file(*entry);
    }
  }
}

int count_non_blank_lines(const ProgramFolder& folder, std::string_view path) {
  int count = 0;
  LineReader reader(folder, path);
  for (std::string line; reader.next(line);) {
    // A line of blanks only counts as empty.
    if (!ltrim_blanks(line).empty()) ++count;
  }
  return count;
}
