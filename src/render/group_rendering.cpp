/*
 * Renders one page group page by page and, after each page, swaps the files with two shell copies:
 * the prepared page is kept under its "_01" name, then the "_02" rendered page is copied over it.
 * The optional callback runs after both copies. Each command sends its console output to
 * out_null.list, so nothing reaches the console.
 */
#include "render/group_rendering.h"

#include <string>
#include <string_view>

#include "files/text.h"
#include "render/page_files.h"
#include "render/page_renderer.h"

namespace {

// Per page: "copy " + ... + " > out_null.list".
constexpr std::string_view copy_verb = "copy ";
constexpr std::string_view to_sink = " > out_null.list";

std::string copy_command(std::string_view from, std::string_view to) {
  // For "page_01.htm" and "page_01_01.htm" this gives "copy page_01.htm page_01_01.htm >
  // out_null.list"; names are not quoted.
  return std::string(copy_verb) + std::string(from) + " " + std::string(to) + std::string(to_sink);
}

// Keeps the prepared page under its "_01" name, then puts the rendered page
// in its place.
void replace_prepared_page(Shell& shell, const std::string& page) {
  shell.run_command(copy_command(page, kept_page_name(page)));
  // Must follow the copy above, or the prepared page would be overwritten before it is kept.
  shell.run_command(copy_command(rendered_page_name(page), trim_blanks(page)));
}

}  // namespace

void render_group(const Run& run, Shell& shell, const WordLists& lists, int group,
                  const std::function<void()>& page_rendered) {
  RenderSettings settings{{run.font_color, run.font_size, run.find_word}, group};
  render_group_pages(lists, settings, [&](const std::string& page) {
    replace_prepared_page(shell, page);
    if (page_rendered) page_rendered();
  });
}
