#include "staging/work_folders.h"

#include <string>

#include "run/key_prompt.h"
#include "run/line_file.h"
#include "run/text.h"
#include "staging/folder_checks.h"

namespace {

constexpr std::string_view empty_output_lines[] = {"dir > htm_out\\f_01.txt",
                                                   "del /q htm_out\\*.*"};
constexpr ListingCommand input_listing = {"dir /b  txt_in\\*.txt > txt_file.txt", "txt_file.txt"};
constexpr ListingCommand bare_listing = {"dir /b *. > dir_01.txt", "dir_01.txt"};
constexpr ListingCommand bare_listing_cur = {"dir /b *. > dir_cur.txt", "dir_cur.txt"};
constexpr ListingCommand long_listing = {"dir *. > dir_cur.txt", "dir_cur.txt"};
constexpr std::string_view clear_staging_lines[] = {
    "dir > htm_in\\f_01.txt", "del /q htm_in\\*.* > out_null.list", "rd htm_in > out_null.list"};
constexpr std::string_view make_staging_line = "md htm_in > out_null.list";
constexpr ListingCommand input_count_listing = {"dir /b txt_in\\*.txt  > txt_file.list",
                                                "txt_file.list"};
constexpr std::string_view empty_txt_wrk_line = "del /q txt_wrk\\*.* > out_null.list";
constexpr std::string_view make_txt_wrk_line = "md txt_wrk > out_null.list";
constexpr std::string_view empty_htm_wrk_line = "del /q htm_wrk\\*.* > out_null.list";
constexpr std::string_view make_htm_wrk_line = "md htm_wrk > out_null.list";

int count_text_file_lines(Shell& shell) {
  shell.run_command(input_listing.command);
  LineReader reader(shell.folder(), input_listing.file);
  int count = 0;
  for (std::string line; reader.next(line);) count += contains(lower_ascii(line), ".txt") ? 1 : 0;
  return count;
}

int count_lines(Shell& shell, const ListingCommand& listing) {
  shell.run_command(listing.command);
  LineReader reader(shell.folder(), listing.file);
  int count = 0;
  for (std::string line; reader.next(line);) ++count;
  return count;
}

// Empties a work folder that exists, else makes it.
void prepare_work_folder(Shell& shell, std::string_view name, std::string_view empty_line,
                         std::string_view make_line) {
  shell.run_command(listing_contains(shell, bare_listing_cur, name) ? empty_line : make_line);
}

}  // namespace

void prepare_work_folders(Run& run, Console& console, Shell& shell) {
  run_command_lines(shell, empty_output_lines);
  if (count_text_file_lines(shell) == 0) {
    console.line();
    print_folder_notice(console, 28, "Subfolder txt_in is empty");
    ask_end_on_one(console);
  }
  if (listing_contains(shell, bare_listing, "htm_in")) run_command_lines(shell, clear_staging_lines);
  shell.run_command(make_staging_line);
  if (!listing_contains(shell, long_listing, "htm_in")) {
    print_folder_notice(console, 32, "subfolder htm_in must be created");
    ask_any_key_to_end(console);
  }
  console.line();
  run.input_count = count_lines(shell, input_count_listing);
  if (run.input_count == 0) {
    print_folder_notice(console, 18, "missing txt_in subfolder");
    ask_any_key_to_end(console);
  }
  prepare_work_folder(shell, "txt_wrk", empty_txt_wrk_line, make_txt_wrk_line);
  prepare_work_folder(shell, "htm_wrk", empty_htm_wrk_line, make_htm_wrk_line);
  if (!listing_contains(shell, long_listing, "txt_wrk")) {
    print_folder_notice(console, 28, "Subfolder txt_wrk must be created.");
    ask_any_key_to_end(console);
  }
}
