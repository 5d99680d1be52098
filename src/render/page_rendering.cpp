/*
 * Lays out every page of every group in one flat list, with groups numbered from 1 in list order.
 * Threads claim pages from an atomic counter, render them, and record each page's state as
 * rendered or left alone. replace_prepared_pages then walks that list in order, from where it last
 * stopped, until it meets a page still waiting. For each rendered page it runs two copy commands
 * with their output sent to out_null.list. For example, copy_command("page_01.htm",
 * "page_01_01.htm") gives "copy page_01.htm page_01_01.htm > out_null.list".
 */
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
  // Each state is then stored as waiting, so replacing cannot pass a page that no thread has
  // finished.
  states_ = std::vector<std::atomic<char>>(pages_.size());
  for (auto& state : states_) state.store(waiting);
}

void PageRendering::render_pages(const std::function<void()>& page_rendered) {
  // The atomic post-increment hands each index to exactly one thread.
  for (std::size_t at; (at = next_++) < pages_.size();) {
    // Once the folder reports a failure, the thread stops. The page it just claimed stays waiting,
    // so replacement stops there too.
    if (lists_.folder().failure()) return;
    const Page& page = pages_[at];
    const auto title = run_.page_titles.find(lists_.catalog.pages[page.page]);
    RenderSettings settings{{run_.font_color, run_.font_size, run_.find_word},
                            page.group,
                            title == run_.page_titles.end() ? nullptr : &title->second,
                            lists_.catalog.plain_bodies[page.page]};
    const bool done = render_page(lists_, neighbours_, settings, page.page);
    // The release store pairs with the acquire load in replace_prepared_pages, so whatever this
    // thread did before it is seen by the replacing thread.
    states_[at].store(done ? rendered : left_alone, std::memory_order_release);
    if (!done) continue;
    ++rendered_;
    if (page_rendered) page_rendered();
  }
}

void PageRendering::replace_prepared_pages(Shell& shell) {
  for (; replaced_ < pages_.size(); ++replaced_) {
    const char state = states_[replaced_].load(std::memory_order_acquire);
    // A waiting page ends this pass. The next call resumes at the same page, since replaced_ is
    // not advanced.
    if (state == waiting) return;
    if (state == left_alone) continue;
    const std::string& name = lists_.catalog.pages[pages_[replaced_].page];
    // The prepared page is copied to its kept name first, then the rendered page is copied over it
    // under the trim_blanks form of its name.
    shell.run_command(copy_command(name, kept_page_name(name)));
    shell.run_command(copy_command(rendered_page_name(name), trim_blanks(name)));
  }
}
