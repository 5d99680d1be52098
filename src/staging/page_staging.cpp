/*
 * Readies the site build: the converted pages of htm_wrk are copied into an emptied htm_in and
 * from there into htm_ndx\htm_in, the program path is shown, leftovers of earlier runs are
 * deleted, the target address is read and htm_new is checked. Every step goes through interpreter
 * command lines, so each one works on what the steps before it left in the folder.
 */
#include "staging/page_staging.h"

#include <string>

#include "console/key_prompt.h"
#include "shell/listing.h"
#include "staging/command_lines.h"
#include "staging/folder_notice.h"
#include "staging/target_address.h"

namespace {

// Order matters: htm_in is made if missing, emptied, then filled, so it ends with this run's pages
// only.
constexpr std::string_view stage_pages_lines[] = {
    "md htm_in > out_null.list", "del /q htm_in\\*.* > out_null.list",
    "copy /y htm_wrk\\*.htm htm_in\\ > out_null.list"};
// Copies out of htm_in, so it must follow stage_pages_lines; htm_ndx is made before its subfolder.
constexpr std::string_view second_copy_lines[] = {
    "md htm_ndx > out_null.list", "md htm_ndx\\htm_in > out_null.list",
    "del /q htm_ndx\\htm_in\\*.* > out_null.list",
    "copy /y htm_in\\*.htm htm_ndx\\htm_in\\ > out_null.txt"};
// Each listing overwrites dir_01.txt and is used before the next one runs.
constexpr std::string_view old_output_listing_lines[] = {
    "dir /b *.htm* > dir_01.txt", "dir /b *.list > dir_01.txt", "dir /b *.txt > dir_01.txt"};
constexpr std::string_view output_folder_listing_line = "dir /b htm_new\\*.* > dir_01.txt";
// "*." matches names without an extension, which is how the htm_new folder shows up.
constexpr std::string_view bare_listing_line = "dir /b *. > dir_01.txt";
constexpr std::string_view bare_listing_file = "dir_01.txt";
constexpr std::string_view make_folders_lines[] = {"md htm_in > out_null.list",
                                                   "md htm_new > out_null.list"};
constexpr std::string_view example_address = "www.example.com";

void delete_old_outputs(Shell& shell) {
  for (std::string_view line : old_output_listing_lines) delete_by_listing(shell, line);
  delete_by_listing(shell, output_folder_listing_line, "htm_new");
  if (folder_listed(shell, bare_listing_line, bare_listing_file, "htm_new")) {
    clear_folder(shell, "htm_new");
  }
}

std::string ask_target_address(Console& console) {
  console.line();
  console.line(std::string(23, '-'));
  console.line();
  console.line("The program enables targeted search.");
  console.line("Google search phrases will be targeted to a specific web address.");
  console.line(
      "If the destination web address is not specified, Google search will run all over the web.");
  console.line();
  console.write("web address for destination search (example: " + std::string(example_address) +
                ") = ");
  console.write("? ");
  std::optional<std::string> typed = console.read_line();
  // End of input at the prompt stops the run.
  if (!typed) stop_on_ended_input();
  console.end_typed_line();
  return first_typed_item(*typed);
}

// htm_in was confirmed by the work-folder phase, or the run would have ended
// there; only the folder of the new base (htm_new, published as htm_out) is
// still in question.
void confirm_output_folders(Console& console, Shell& shell) {
  run_command_lines(shell, make_folders_lines);
  // One folder asked, one answer; htm_new present means nothing more to do.
  if (folders_listed_long(shell, {"htm_new"}).front()) return;
  print_folder_notice(console, 42, "subfolders htm_in, htm_out must be created");
  ask_any_key_to_end_after_error(console,
                                 "The folder htm_new for the new base could not be created.");
}

}  // namespace

void stage_pages_and_ask_target(Run& run, Console& console, Shell& shell) {
  console.line();
  run_command_lines(shell, stage_pages_lines);
  run_command_lines(shell, second_copy_lines);
  console.line(run.program_path);
  delete_old_outputs(shell);
  run.target_address = ask_target_address(console);
  confirm_output_folders(console, shell);
}
