#include "render/page_rendering.h"

#include <string>
#include <string_view>

#include "files/text.h"
#include "render/page_files.h"
#include "worklists/work_names.h"

namespace {

// Per page: "copy " + ... + " > out_null.list".
constexpr std::string_view copy_verb = "copy ";
constexpr std::string_view to_sink = " > out_null.list";

std::string copy_command(std::string_view from, std::string_view to) {
  return std::string(copy_verb) + std::string(from) + " " + std::string(to) + std::string(to_sink);
}

}  // namespace

PageRendering::PageRendering(const Run& run, const WordLists& lists)
    : run_(run), lists_(lists), neighbours_(lists.folder(), sorted_page_list_name) {
  for (std::size_t g = 0; g < lists.groups.size(); ++g) {
    for (std::uint32_t page : lists.groups[g]) pages_.push_back({page, static_cast<int>(g + 1)});
  }
}

void PageRendering::render_pages(const std::function<void()>& page_rendered) {
  for (std::size_t at; (at = next_++) < pages_.size();) {
    if (lists_.folder().failure()) return;
    Page& page = pages_[at];
    RenderSettings settings{{run_.font_color, run_.font_size, run_.find_word}, page.group};
    page.rendered = render_page(lists_, neighbours_, settings, page.page);
    if (!page.rendered) continue;
    ++rendered_;
    if (page_rendered) page_rendered();
  }
}

void PageRendering::replace_prepared_pages(Shell& shell) const {
  for (const Page& page : pages_) {
    if (!page.rendered) continue;
    const std::string& name = lists_.catalog.pages[page.page];
    shell.run_command(copy_command(name, kept_page_name(name)));
    shell.run_command(copy_command(rendered_page_name(name), trim_blanks(name)));
  }
}
