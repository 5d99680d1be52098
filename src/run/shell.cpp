/*
 * Reports every command line as not recognized, in the Windows interpreter's two-line wording.
 */
#include "run/shell.h"

#include <string>

void Shell::run_command(std::string_view line) {
  console_.line("'" + std::string(line) + "' is not recognized as an internal or external command,");
  console_.line("operable program or batch file.");
}
