#include "params/parameters.h"

#include "params/parameter_file.h"

void settle_parameters(Run& run, Console& console, Shell& shell) {
  write_parameter_file(shell.folder());
  show_parameter_overview(console, read_parameter_table(shell.folder()));
  // The overview offers no choice: these values hold for every run.
  run.code_page = "UTF-8";
  run.font_color = "red";
  run.font_size = "140%";
  run.find_word = true;
  console.clear_screen();
}
