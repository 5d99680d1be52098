/*
 * Asks the shell to write its current folder into key.select.txt, then reads that file back line
 * by line, so the answer rests only on what this call's command wrote.
 */
#include "staging/developer_mode.h"

#include <string>

#include "files/line_file.h"
#include "files/text.h"

namespace {
constexpr std::string_view current_folder_command = "cd > key.select.txt";
constexpr std::string_view current_folder_file = "key.select.txt";
}  // namespace

bool in_developer_folder(Shell& shell) {
  shell.run_command(current_folder_command);
  LineReader reader(shell.folder(), current_folder_file);
  for (std::string line; reader.next(line);) {
    std::string lowered = lower_ascii(line);
    if (contains(lowered, "quorvane_delovni") && contains(lowered, "txt_quorvane_")) return true;
  }
  return false;
}
