// Turns the text files of txt_in into a linked HTML document base in htm_out.
#include <filesystem>
#include <iostream>

#include "run/clock.h"
#include "run/run.h"
#include "run/run_sequence.h"
#include "run/shell.h"
#include "run/terminal_console.h"
#include "run/work_folder.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  TerminalConsole console;
  WorkFolder folder(std::filesystem::current_path());
  Shell shell(folder, console);
  SystemClock clock;
  Run run;
  run.program_path = argc > 0 ? argv[0] : "";
  try {
    run_program(run, console, shell, clock);
  } catch (const StopRun&) {
  }
  return 0;
}
