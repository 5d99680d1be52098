// Turns the text files of txt_in into a linked HTML document base in htm_out.
#include <filesystem>
#include <iostream>

#include "console/terminal_console.h"
#include "files/clock.h"
#include "files/program_folder.h"
#include "program/own_folder.h"
#include "program/run_sequence.h"
#include "run/run.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  TerminalConsole console;
  ProgramFolder folder(std::filesystem::current_path());
  Shell shell(folder, console);
  SystemClock clock;
  Run run;
  run.program_path = argc > 0 ? argv[0] : "";
  try {
    check_started_from_own_folder(run, folder);
    auto lock = hold_program_folder(run, folder);
    check_work_folder_names(folder);
    run_program(run, console, shell, clock);
  } catch (const StopRun& stop) {
    if (!stop.reason.empty()) std::cerr << stop.reason << std::endl;
    return stop.status;
  }
  return exit_status::done;
}
