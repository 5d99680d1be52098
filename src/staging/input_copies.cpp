#include "staging/input_copies.h"

#include <string>
#include <vector>

#include "files/line_file.h"
#include "staging/clean_names.h"
#include "worklists/page_pad.h"

namespace {

constexpr std::string_view copy_inputs_line = "copy txt_in\\*.txt txt_wrk\\ > out_null.list";
constexpr std::string_view list_work_files_line = "dir /b txt_wrk\\*.txt > txt_wrk.list";
constexpr std::string_view work_files_list = "txt_wrk.list";
constexpr std::string_view work_folder_name = "txt_wrk";

// A rename that a command line cannot carry: a double quote would end a
// quoted operand, a backslash would read as a folder separator, and the
// interpreter takes no ":", "*" or "?" in a new name (nor does Windows, where
// such names never occur).
bool needs_direct_rename(const Rename& rename) {
  return rename.from.find_first_of("\"\\") != std::string::npos ||
         rename.to.find_first_of("\"\\:*?") != std::string::npos;
}

// The target is quoted as well, so that a tail holding blanks stays one operand.
std::string rename_line(const Rename& rename) {
  return "rename \"txt_wrk\\" + rename.from + "\" \"" + rename.to + "\"";
}

void rename_directly(ProgramFolder& folder, const Rename& rename) {
  auto work_folder = folder.resolve(work_folder_name);
  if (!work_folder) return;
  (void)folder.rename(*work_folder / host_path(rename.from), *work_folder / host_path(rename.to));
}

// Notes the input name behind the work name `rename.to`. A rename that
// failed is planned again from the input name by the next pass.
void note_input_name(Run& run, const Rename& rename) {
  auto earlier = run.input_names.find(rename.from);
  std::string input = earlier == run.input_names.end() ? rename.from : earlier->second;
  if (earlier != run.input_names.end()) run.input_names.erase(earlier);
  run.input_names[rename.to] = std::move(input);
}

void renaming_pass(Run& run, Shell& shell) {
  shell.run_command(list_work_files_line);
  for (const Rename& rename : plan_work_names(read_lines(shell.folder(), work_files_list))) {
    note_input_name(run, rename);
    if (needs_direct_rename(rename)) {
      rename_directly(shell.folder(), rename);
    } else {
      shell.run_command(rename_line(rename));
    }
  }
}

}  // namespace

void copy_inputs_to_work_names(Run& run, Shell& shell) {
  run.page_pad = page_pad_for_count(run.input_count, run.page_pad);
  shell.run_command(copy_inputs_line);
  // The second pass retries a copy whose rename the first one could not make.
  renaming_pass(run, shell);
  renaming_pass(run, shell);
}
