#include "staging/input_copies.h"

#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/text.h"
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

// The input's name of every listed work file not named yet: at the first
// listing every copy still carries its input's name.
void note_input_names(Run& run, const std::vector<std::string>& listing) {
  for (const std::string& line : listing) {
    if (!holds_txt_extension(line)) continue;
    const std::string_view name = trim_blanks(line);
    run.input_names.emplace(name, name);
  }
}

void renaming_pass(Run& run, Shell& shell) {
  shell.run_command(list_work_files_line);
  const std::vector<std::string> listing = read_lines(shell.folder(), work_files_list);
  note_input_names(run, listing);
  for (const Rename& rename : plan_work_names(listing)) {
    run.input_names[rename.to] = run.input_names[std::string(trim_blanks(rename.from))];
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
