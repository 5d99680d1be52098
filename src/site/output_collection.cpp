#include "site/output_collection.h"

#include <string>

#include "files/line_file.h"
#include "files/text.h"
#include "html/maker_info.h"
#include "shell/listing.h"
#include "site/site_blocks.h"

namespace {

const char* const output_folder_test = "dir /b *. > dir_01.txt";
const char* const make_output_folder = "md htm_new > out_null.list";
const char* const fill_output_folder = "dir > htm_new\\f_01.txt > out_null.list";
const char* const empty_output_folder = "del /q htm_new\\*.* > out_null.list";
const char* const copy_content_list = "copy files_list.htm htm_new\\ > out_null.list";
const char* const copy_index_page = "copy index.htm htm_new\\ > out_null.list";
const char* const work_file_listing_lines[] = {
    "dir /b *.htm* > dir_01.txt", "dir /b *.list > dir_01.txt", "dir /b *.txt > dir_01.txt"};
// wrd_24 is no longer made; one left by an earlier version goes as well.
const char* const work_folders[] = {"htm_in",  "htm_ndx\\htm_in", "htm_ndx",
                                    "htm_wrk", "txt_wrk",         "wrd_24"};
const char* const leave_folder = "cd ..";
const char* const make_output_again = "md htm_out";

void prepare_output_folder(Shell& shell) {
  if (!folder_listed(shell, output_folder_test, "dir_01.txt", "htm_new")) {
    shell.run_command(make_output_folder);
  }
  shell.run_command(fill_output_folder);
  shell.run_command(empty_output_folder);
}

// The pages of "dir_02.txt", each copied by its lower-cased name.
void copy_rendered_pages(Shell& shell) {
  LineReader pages(shell.folder(), "dir_02.txt");
  for (std::string line; pages.next(line);) {
    std::string name = lower_ascii(line);
    if (!contains(name, ".htm")) continue;
    shell.run_command("copy " + std::string(trim_blanks(name)) + " htm_new\\ > out_null.list");
  }
}

// The generated pages by name, each group's key-word index and search page
// among them: a pattern such as "i_*.htm" would also take the intermediate
// page of an input named "i_1.txt".
void copy_generated_pages(const Run& run, Shell& shell) {
  shell.run_command(copy_content_list);
  for (int group = 1; group <= run.group_count; ++group) {
    shell.run_command("copy i_" + std::to_string(group) + ".htm htm_new\\ > out_null.list");
  }
  shell.run_command(copy_index_page);
  for (int group = 1; group <= run.group_count; ++group) {
    shell.run_command("copy s_" + std::to_string(group) + ".htm htm_new\\ > out_null.list");
  }
}

// The pages, lists and text files that the run made (the user's own files
// beside the program stay); the record of made files then ends, a name
// left in it being a file that could not be deleted.
void delete_work_files(Shell& shell) {
  for (const char* line : work_file_listing_lines) delete_by_listing(shell, line);
  shell.folder().end_record_of_made_files();
}

// Deletes every file below `folder` by its full listed path, then the folder.
void remove_work_folder(Shell& shell, const std::string& folder) {
  shell.run_command("dir /b /s " + folder + "\\*.* > dir_01.txt");
  {
    ProgramFolder& files = shell.folder();
    LineReader listing(files, "dir_01.txt");
    for (std::string line; listing.next(line);) {
      auto host = files.resolve(lower_ascii(line));
      if (host) (void)files.remove_file(*host);
    }
  }
  shell.run_command("rd " + folder);
}

// The new base takes the place of the published one in one step, once it is
// complete: a run that ends before leaves the published base as it was.
void publish_output(Shell& shell) {
  shell.stop_on_failed_file();
  ProgramFolder& folder = shell.folder();
  (void)folder.publish_folder(folder.root() / "htm_new", folder.root() / "htm_out");
  shell.stop_on_failed_file();
}

void print_results_screen(Console& console) {
  console.line();
  console.line("============ INDEXING RESULTS ===========");
  console.line();
  console.line("Indexing is done.");
  console.line();
  console.line("view subfolder: \\htm_out");
  console.line("view files: page*.htm, index*.htm, i_*.htm, s_*.htm");
  console.line("You can access the index of all words by double-clicking on any word.");
  console.line(std::string("details: ") + maker_info_address);
  console.line();
}

}  // namespace

void collect_output(const Run& run, Shell& shell) {
  prepare_output_folder(shell);
  copy_rendered_pages(shell);
  copy_generated_pages(run, shell);
  publish_output(shell);
  delete_work_files(shell);
  for (const char* folder : work_folders) remove_work_folder(shell, folder);
}

void show_results(const Run& run, Console& console, Shell& shell) {
  // Each of these ran in a command interpreter of its own, so "cd .." never
  // moved the next two; they act in the program folder and usually fail.
  shell.run_command(leave_folder);
  shell.run_command(make_output_again);
  shell.run_command("copy " + run.program_base_name + "\\htm_out\\*.* htm_ot\\");
  print_results_screen(console);
}
