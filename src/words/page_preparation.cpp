#include "words/page_preparation.h"

#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/text.h"
#include "words/line_preparation.h"
#include "worklists/page_pad.h"
#include "worklists/work_names.h"

namespace {
constexpr std::string_view list_pages_command = "dir /b htm_in\\*.htm* > dir_02.txt";
constexpr std::string_view sort_pages_command = "sort dir_02.txt /o dir_03.txt";
constexpr std::string_view sorted_listing = "dir_03.txt";
constexpr std::string_view page_list = "dir_01.txt";
constexpr std::string_view promotional_page = "f_promote.htm";

// Writes the page list (promotional page first) and returns the page names
// in list order.
std::vector<std::string> write_page_list(ProgramFolder& folder) {
  std::vector<std::string> pages{std::string(promotional_page)};
  LineWriter list(folder, page_list);
  list.write(promotional_page);
  LineReader listing(folder, sorted_listing);
  for (std::string line; listing.next(line);) {
    std::string name = lower_ascii(line);
    if (contains(name, promotional_page)) continue;
    list.write(name);
    if (contains(name, ".htm")) pages.push_back(std::move(name));
  }
  return pages;
}

void prepare_page(ProgramFolder& folder, LinePreparer& preparer, const std::string& page) {
  LineReader source(folder, "htm_in\\" + page);
  LineWriter target(folder, intermediate_page_name(page));
  std::string prepared;
  for (std::string line; source.next(line);) {
    if (preparer.prepare(line, prepared)) target.write(prepared);
  }
}

// Names with a blank reach this phase only when an input kept its own name;
// the quotes keep such a name one operand of the copy.
std::string copy_operand(const std::string& name) {
  return contains(name, " ") ? "\"" + name + "\"" : name;
}
}  // namespace

void prepare_pages(Run& run, Progress& progress, Shell& shell) {
  ProgramFolder& folder = shell.folder();
  shell.run_command(list_pages_command);
  shell.run_command(sort_pages_command);
  std::vector<std::string> pages = write_page_list(folder);
  const auto page_count = static_cast<long long>(pages.size());
  run.page_count = page_count;
  run.page_pad = page_pad_for_count(page_count, run.page_pad);

  LinePreparer preparer;
  for (std::size_t k = 1; k <= pages.size(); ++k) {
    const std::string& page = pages[k - 1];
    prepare_page(folder, preparer, page);
    shell.run_command("copy " + copy_operand(intermediate_page_name(page)) + " " +
                      page_file_name(static_cast<long long>(k), run.page_pad) + " > out_null.list");
    progress.pages_done(static_cast<long long>(k), page_count);
  }
}
