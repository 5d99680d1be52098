/*
 * Writes the promotional page for the run's code page to f_promote.htm, ends the writer by closing
 * its block, and then has the shell copy the file into htm_in.
 */
#include "params/promotional_page.h"

#include "files/line_file.h"
#include "html/promotional_page_text.h"

namespace {

constexpr const char* page_file = "f_promote.htm";
constexpr const char* copy_to_staging_line =
    "copy /y f_promote.htm htm_in\\f_promote.htm > out_null.list";

}  // namespace

void write_promotional_page(const Run& run, Shell& shell) {
  {
    LineWriter out(shell.folder(), page_file);
    for (const std::string& line : promotional_page_lines(run.code_page)) out.write(line);
  }
  shell.run_command(copy_to_staging_line);
}
