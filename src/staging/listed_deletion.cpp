/*
 * After the listing line rewrites dir_01.txt, each listed name, lower-cased and put behind
 * `prefix`, is resolved and removed; empty names and names holding a separator are skipped.
 */
#include "staging/listed_deletion.h"

#include <string>

#include "run/line_file.h"
#include "run/text.h"

void delete_listed_files(Shell& shell, std::string_view listing_line, std::string_view prefix) {
  shell.run_command(listing_line);
  WorkFolder& folder = shell.folder();
  LineReader reader(folder, "dir_01.txt");
  for (std::string line; reader.next(line);) {
    if (line.empty() || contains(line, "\\") || contains(line, "/")) continue;
    if (auto host = folder.resolve(std::string(prefix) + lower_ascii(line))) {
      folder.remove_file(*host);
    }
  }
}
