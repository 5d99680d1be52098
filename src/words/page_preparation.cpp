#include "words/page_preparation.h"

#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/text.h"
#include "html/promotional_page_text.h"
#include "words/line_preparation.h"
#include "worklists/page_pad.h"
#include "worklists/work_names.h"

namespace {
constexpr std::string_view list_pages_command = "dir /b htm_in\\*.htm* > dir_02.txt";
constexpr std::string_view sort_pages_command = "sort dir_02.txt /o dir_03.txt";
constexpr std::string_view sorted_listing = "dir_03.txt";
constexpr std::string_view page_list = "dir_01.txt";

// Writes the page list (promotional page first) and returns the page names
// in list order. Only the promotional page itself is left out of the
// listing: an input page never carries its name (conversion numbers it).
std::vector<std::string> write_page_list(ProgramFolder& folder) {
  std::vector<std::string> pages{std::string(promotional_page_name)};
  LineWriter list(folder, page_list);
  list.write(promotional_page_name);
  LineReader listing(folder, sorted_listing);
  for (std::string line; listing.next(line);) {
    std::string name = lower_ascii(line);
    if (name == promotional_page_name) continue;
    list.write(name);
    if (contains(name, ".htm")) pages.push_back(std::move(name));
  }
  return pages;
}

// The input's name; the promotional page's own title; a page of no known
// input keeps its name without ".htm".
std::string title_of(const Run& run, const std::string& page) {
  if (page == promotional_page_name) return promotional_page_title;
  const auto title = run.converted_titles.find(page);
  if (title != run.converted_titles.end()) return title->second;
  return page.substr(0, page.find(".htm"));
}

void prepare_page(ProgramFolder& folder, LinePreparer& preparer, const std::string& page) {
  LineReader source(folder, "htm_in\\" + page);
  LineWriter target(folder, intermediate_page_name(page));
  std::string prepared;
  for (std::string line; source.next(line);) {
    if (preparer.prepare(line, prepared)) target.write(prepared);
  }
}
}  // namespace

void prepare_pages(Run& run, Console& console, Shell& shell) {
  ProgramFolder& folder = shell.folder();
  shell.run_command(list_pages_command);
  shell.run_command(sort_pages_command);
  std::vector<std::string> pages = write_page_list(folder);
  run.page_pad = page_pad_for_count(static_cast<long long>(pages.size()), run.page_pad);

  LinePreparer preparer;
  for (std::size_t k = 1; k <= pages.size(); ++k) {
    const std::string& page = pages[k - 1];
    const std::string prepared = page_file_name(static_cast<long long>(k), run.page_pad);
    run.page_titles[prepared] = title_of(run, page);
    prepare_page(folder, preparer, page);
    // Straight through the folder layer: a page name is never read as
    // command syntax, whatever it holds. A failed copy is noted by the folder
    // and ends the run after this phase.
    (void)folder.copy(intermediate_page_name(page), prepared);
  }
  console.line();
}
