// Turns the text files of txt_in into a linked HTML document base in htm_out.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "console/standard_streams.h"
#include "console/terminal_console.h"
#include "files/clock.h"
#include "files/program_folder.h"
#include "program/answering_console.h"
#include "program/options.h"
#include "program/own_folder.h"
#include "program/run_sequence.h"
#include "run/run.h"
#include "shell/shell.h"
#include "shell/shell_messages.h"

namespace {

// Help, version or a bad option: answered before anything is printed or
// touched. Nothing when the run goes ahead.
std::optional<int> answer_without_run(const Options& options, const std::string& program_path) {
  switch (options.action) {
    case Options::Action::help:
      std::cout << usage_text(program_path);
      return 0;
    case Options::Action::version:
      std::cout << version_text();
      return 0;
    case Options::Action::bad_option:
      std::cerr << options.problem << '\n' << usage_text(program_path);
      return exit_status::bad_option;
    case Options::Action::run:
      break;
  }
  return std::nullopt;
}

int run_with(const Options& options, const std::string& program_path) {
  TerminalConsole terminal;
  AnsweringConsole console(terminal, options.yes, options.address);
  ProgramFolder folder(std::filesystem::current_path());
  StreamMessages messages(options.verbose ? &std::cerr : nullptr);
  Shell shell(folder, console, messages);
  SystemClock clock;
  Run run;
  run.program_path = program_path;
  run.group_size = options.group_size;
  run.max_group_bytes = std::uint64_t{1'000'000} * static_cast<std::uint64_t>(options.max_group_mb);
  run.escape_markup = options.escape_markup;
  try {
    check_started_from_own_folder(run, folder);
    auto lock = hold_program_folder(run, folder);
    keep_record_of_work_files(folder);
    // A run stopped while it published its base leaves htm_out whole again.
    folder.finish_interrupted_publish(folder.root() / "htm_new", folder.root() / "htm_out");
    check_work_folder_names(folder);
    run_program(run, console, shell, clock);
  } catch (const StopRun& stop) {
    if (!stop.reason.empty()) std::cerr << stop.reason << std::endl;
    return stop.status;
  }
  return exit_status::done;
}

// A run whose standard output or standard error could not be written has
// failed, whatever it built: what it said was lost.
int with_streams_written(int status) {
  std::cout.flush();
  std::cerr.flush();
  if (std::cout.good() && std::cerr.good()) return status;
  if (std::cerr.good()) std::cerr << "Cannot write standard output." << std::endl;
  return exit_status::failed;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (!standard_stream_open(1) || !standard_stream_open(2)) {
    if (standard_stream_open(2)) std::cerr << "Standard output is closed." << std::endl;
    return exit_status::failed;
  }
  std::string program_path = argc > 0 ? argv[0] : "";
  Options options = parse_options(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (auto status = answer_without_run(options, program_path)) return with_streams_written(*status);
  return with_streams_written(run_with(options, program_path));
}
