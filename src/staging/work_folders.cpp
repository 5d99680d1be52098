#include "staging/work_folders.h"

#include <functional>
#include <string>

#include "console/key_prompt.h"
#include "files/line_file.h"
#include "files/text.h"
#include "shell/listing.h"
#include "staging/command_lines.h"
#include "staging/folder_notice.h"
#include "staging/left_out_inputs.h"

namespace {

// The new base is built in htm_new; the published htm_out stays as it is
// until the new one takes its place at the end of the run.
constexpr std::string_view empty_output_lines[] = {"dir > htm_new\\f_01.txt",
                                                   "del /q htm_new\\*.*"};
constexpr std::string_view list_inputs_line = "dir /b  txt_in\\*.txt > txt_file.txt";
constexpr std::string_view inputs_file = "txt_file.txt";
constexpr std::string_view bare_listing_line = "dir /b *. > dir_01.txt";
constexpr std::string_view bare_listing_file = "dir_01.txt";
constexpr std::string_view make_staging_line = "md htm_in > out_null.list";
constexpr std::string_view count_inputs_line = "dir /b txt_in\\*.txt  > txt_file.list";
constexpr std::string_view counted_inputs_file = "txt_file.list";
constexpr std::string_view bare_listing_cur_line = "dir /b *. > dir_cur.txt";
constexpr std::string_view bare_listing_cur_file = "dir_cur.txt";
constexpr std::string_view empty_txt_wrk_line = "del /q txt_wrk\\*.* > out_null.list";
constexpr std::string_view make_txt_wrk_line = "md txt_wrk > out_null.list";
constexpr std::string_view empty_htm_wrk_line = "del /q htm_wrk\\*.* > out_null.list";
constexpr std::string_view make_htm_wrk_line = "md htm_wrk > out_null.list";

// Counts the lines of an input listing that `counts` accepts and that name a
// file: dir lists folders too, and a folder is never an input, whatever its
// name (nor is a link that leads nowhere: no copy could be made of it).
int count_listed_inputs(Shell& shell, std::string_view listing,
                        const std::function<bool(const std::string&)>& counts) {
  ProgramFolder& folder = shell.folder();
  auto inputs = folder.resolve("txt_in");
  LineReader reader(folder, listing);
  int count = 0;
  for (std::string line; reader.next(line);) {
    auto entry = inputs ? folder.find_entry(*inputs, line) : std::nullopt;
    if (counts(line) && entry && folder.is_file(*entry)) ++count;
  }
  // A listing that could not be written or read counts nothing: say why.
  shell.stop_on_failed_file();
  return count;
}

// Input files are recognised by ".txt" in any letter case (NOTES.TXT counts).
int count_text_file_names(Shell& shell) {
  shell.run_command(list_inputs_line);
  return count_listed_inputs(shell, inputs_file, [](const std::string& line) {
    return contains(lower_ascii(line), ".txt");
  });
}

int count_input_lines(Shell& shell) {
  shell.run_command(count_inputs_line);
  return count_listed_inputs(shell, counted_inputs_file, [](const std::string&) { return true; });
}

bool folder_confirmed(Shell& shell, const std::string& name) {
  return folders_listed_long(shell, {name}).front();
}

// Empties a work folder that exists, else makes it.
void prepare_work_folder(Shell& shell, std::string_view name, std::string_view empty_line,
                         std::string_view make_line) {
  bool found = folder_listed(shell, bare_listing_cur_line, bare_listing_cur_file, name);
  shell.run_command(found ? empty_line : make_line);
}

void recreate_staging_folder(Console& console, Shell& shell) {
  if (folder_listed(shell, bare_listing_line, bare_listing_file, "htm_in")) {
    clear_folder(shell, "htm_in");
  }
  shell.run_command(make_staging_line);
  if (folder_confirmed(shell, "htm_in")) return;
  print_folder_notice(console, 32, "subfolder htm_in must be created");
  ask_any_key_to_end_after_error(console, "The subfolder htm_in could not be created.");
}

bool input_folder_present(const ProgramFolder& folder) {
  auto host = folder.resolve("txt_in");
  return host && folder.is_folder(*host);
}

[[noreturn]] void end_on_missing_input_folder(Console& console) {
  print_folder_notice(console, 18, "missing txt_in subfolder");
  ask_any_key_to_end_after_error(console, "The subfolder txt_in is missing.");
}

}  // namespace

void prepare_work_folders(Run& run, Console& console, Shell& shell) {
  run_command_lines(shell, empty_output_lines);
  if (!input_folder_present(shell.folder())) end_on_missing_input_folder(console);
  report_left_out_inputs(console, shell.folder());
  if (count_text_file_names(shell) == 0) {
    console.line();
    print_folder_notice(console, 28, "Subfolder txt_in is empty");
    ask_end_on_one(console, "The subfolder txt_in holds no .txt file.");
  }
  recreate_staging_folder(console, shell);
  console.line();
  run.input_count = count_input_lines(shell);
  if (run.input_count == 0) end_on_missing_input_folder(console);
  prepare_work_folder(shell, "txt_wrk", empty_txt_wrk_line, make_txt_wrk_line);
  prepare_work_folder(shell, "htm_wrk", empty_htm_wrk_line, make_htm_wrk_line);
  if (!folder_confirmed(shell, "txt_wrk")) {
    print_folder_notice(console, 28, "Subfolder txt_wrk must be created.");
    ask_any_key_to_end_after_error(console, "The subfolder txt_wrk could not be created.");
  }
}
