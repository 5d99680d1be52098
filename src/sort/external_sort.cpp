#include "sort/external_sort.h"

#include "run/line_sort.h"
#include "run/text.h"
#include "sort/sort_plan.h"

namespace {

// The first makes sure the wildcard of the second matches a file, so that the
// deletion of the chunk files of an earlier sort never fails.
constexpr const char* chunk_marker_command = "dir > file_s_01.txt";
constexpr const char* clear_chunks_command = "del /q file_s_*.txt > null.txt";

[[noreturn]] void stop_on_unwritable(Console& console, const LineSortReport& report,
                                     const std::string& sort_input,
                                     const std::string& sort_output) {
  console.line("---------- sort error ----------");
  console.line("number of files > file.max");
  console.line("file.max = " + console_number(static_cast<long long>(report.last_pass_width)));
  console.line("sort.input$ = " + sort_input);
  console.line("sort.output$ = " + sort_output);
  console.line("file.name.02$ = " + report.unwritable_file);
  console.line("file.num.02 = " + console_number(0));
  throw StopRun{};
}

}  // namespace

void external_sort(Shell& shell, const std::string& sort_input, const std::string& sort_output) {
  if (sort_input.empty()) throw StopRun{};
  shell.run_command(chunk_marker_command);
  shell.run_command(clear_chunks_command);
  WorkFolder& folder = shell.folder();
  LineSortReport report = sort_line_file(folder, sort_input, merge_target, external_sort_plan());
  if (!report.unwritable_file.empty()) {
    stop_on_unwritable(shell.console(), report, sort_input, sort_output);
  }
  if (!report.output_in_order) {
    shell.console().line("sort error");
    throw StopRun{};
  }
  folder.copy(merge_target, sort_output);
}
