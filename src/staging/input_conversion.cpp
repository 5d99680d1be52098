#include "staging/input_conversion.h"

#include <string>
#include <unordered_set>

#include "console/key_prompt.h"
#include "files/line_file.h"
#include "files/text.h"
#include "staging/clean_names.h"
#include "staging/converted_page.h"
#include "staging/developer_mode.h"
#include "worklists/work_names.h"

namespace {

constexpr std::string_view list_work_files_line = "dir /b txt_wrk\\*.txt > txt_wrk.list";
constexpr std::string_view work_files_list = "txt_wrk.list";
constexpr std::string_view show_pages_line = "dir /b htm_wrk\\*.htm";

// The input's name without its last ".txt" (in any letter case).
std::string title_of(std::string_view input) {
  const bool txt = input.size() >= 4 && lower_ascii(input.substr(input.size() - 4)) == ".txt";
  return std::string(input.substr(0, input.size() - (txt ? 4 : 0)));
}

// Converts one work file. Its page's title is its input's name; an input
// that is not valid UTF-8 is noted under its name.
void convert_file(Run& run, ProgramFolder& folder, const std::string& work_name,
                  const std::string& page_name) {
  const auto noted = run.input_names.find(work_name);
  const std::string& input = noted == run.input_names.end() ? work_name : noted->second;
  if (noted != run.input_names.end())
    run.converted_titles[lower_ascii(page_name)] = title_of(input);
  const Markup markup = run.escape_markup ? Markup::escaped : Markup::live;
  if (!write_converted_page(folder, "txt_wrk\\" + work_name, "htm_wrk\\" + page_name, markup)) {
    run.not_utf8_inputs.push_back(input);
  }
}

// Converts every listed work file. Two work files may give the same page name
// ("a.txt" and "a.txt.txt" both give "a.htm"), and names equal but for letter
// case would meet in one file: the later listed takes a numbered name. The
// promotional page's name counts as taken, since that page takes its place in
// htm_in.
void convert_listed_files(Run& run, Shell& shell) {
  shell.run_command(list_work_files_line);
  std::unordered_set<std::string> written{std::string(promotional_page_name)};  // lower-cased
  LineReader reader(shell.folder(), work_files_list);
  for (std::string line; reader.next(line);) {
    if (!holds_txt_extension(line)) continue;
    std::string page_name = first_free_name(
        converted_page_name(line),
        [&](const std::string& name) { return written.count(lower_ascii(name)) != 0; },
        longest_page_name);
    written.insert(lower_ascii(page_name));
    convert_file(run, shell.folder(), std::string(trim_blanks(line)), page_name);
  }
}

void show_summary(const Run& run, Console& console, Shell& shell) {
  console.line("----- dir htm_wrk -----");
  shell.run_command(show_pages_line);
  for (const std::string& input : run.not_utf8_inputs) {
    console.line(std::string(not_utf8_notice) + input);
  }
  console.line();
  console.line(std::string(23, '-'));
  console.line("number of files =" + console_number(run.input_count));
  console.line();
}

}  // namespace

void convert_inputs_to_pages(Run& run, Console& console, Shell& shell) {
  convert_listed_files(run, shell);
  show_summary(run, console, shell);
  ask_continue_or_end(console, [&shell] { return in_developer_folder(shell); });
}
