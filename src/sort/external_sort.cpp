/*
 * Runs the sort. It clears chunk files left by an earlier sort and sorts the input into the merge
 * target with the external plan. If a file could not be written or the result is out of order, it
 * prints a console notice and stops the run; otherwise it copies the target to the requested
 * output.
 */
#include "sort/external_sort.h"

#include "files/line_file.h"
#include "files/text.h"
#include "sort/line_sort.h"
#include "sort/sort_plan.h"

namespace {

bool is_chunk_file_name(std::string_view name) {
  // The name is lower-cased first, so "FILE_S_3.TXT" matches too. The minimum length of 11 is the
  // 7-byte prefix plus ".txt".
  const std::string lower = lower_ascii(name);
  return starts_with(lower, "file_s_") && lower.size() >= 11 &&
         lower.compare(lower.size() - 4, 4, ".txt") == 0;
}

// Deletes the chunk files of an earlier sort and leaves an empty "null.txt",
// as the command line "del /q file_s_*.txt > null.txt" does.
void clear_chunk_files(ProgramFolder& folder) {
  // Only files are removed; a folder with a matching name stays.
  for (const FolderEntry& entry : folder.list(folder.root(), is_chunk_file_name)) {
    if (!entry.is_folder) (void)folder.remove_file(folder.root() / host_path(entry.name));
  }
  // Opening and then closing the writer leaves "null.txt" empty.
  LineWriter sink(folder, "null.txt");
}

[[noreturn]] void stop_on_unwritable(Console& console, const LineSortReport& report,
                                     const std::string& sort_input,
                                     const std::string& sort_output) {
  console.line("---------- sort error ----------");
  console.line("number of files > file.max");
  // The lines name the sort's files and the width of its last merge pass; file.num.02 is always 0.
  console.line("file.max = " + console_number(static_cast<long long>(report.last_pass_width)));
  console.line("sort.input$ = " + sort_input);
  console.line("sort.output$ = " + sort_output);
  console.line("file.name.02$ = " + report.unwritable_file);
  console.line("file.num.02 = " + console_number(0));
  stop_run_failed("The sort could not write " + report.unwritable_file + ".");
}

}  // namespace

void external_sort(ProgramFolder& folder, Console& console, const std::string& sort_input,
                   const std::string& sort_output) {
  // This is checked before anything is cleared, so an empty name leaves the folder untouched and
  // prints nothing.
  if (sort_input.empty()) stop_run_failed("The sort was given no file.");
  clear_chunk_files(folder);
  LineSortReport report = sort_line_file(folder, sort_input, merge_target, external_sort_plan());
  // The unwritable file is checked before the order, so a write failure gets its own notice rather
  // than "sort error".
  if (!report.unwritable_file.empty()) {
    stop_on_unwritable(console, report, sort_input, sort_output);
  }
  // The target is copied only after both checks pass, so the output file is never made after a
  // failure.
  if (!report.output_in_order) {
    console.line("sort error");
    stop_run_failed("The sort of " + sort_input + " ended out of order.");
  }
  (void)folder.copy(merge_target, sort_output);
}
