#include "program/run_sequence.h"

#include <future>
#include <memory>

#include "console/key_prompt.h"
#include "params/parameters.h"
#include "params/promotional_page.h"
#include "program/run_progress.h"
#include "program/run_summary.h"
#include "program/start_up.h"
#include "program/tool_checks.h"
#include "render/page_rendering.h"
#include "site/group_site_pages.h"
#include "site/all_words_page.h"
#include "site/output_collection.h"
#include "site/site_state.h"
#include "staging/input_conversion.h"
#include "staging/input_copies.h"
#include "staging/page_staging.h"
#include "staging/work_folders.h"
#include "words/page_groups.h"
#include "words/page_lists.h"
#include "words/page_preparation.h"
#include "words/word_extraction.h"
#include "words/word_id_lists.h"
#include "words/word_ids.h"
#include "worklists/word_lists.h"

namespace {

// Every phase leaves files that later phases read: a file operation that
// failed on the way ends the run before a later phase builds on it.
template <typename Phase>
void run_phase(Shell& shell, Phase&& phase) {
  phase();
  shell.stop_on_failed_file();
}

// The lists by word; once the lists by page are there too, the word store
// goes (beside the rendering), then come the site pages of every group in
// group order and the index page; then the thread helps with the rendering.
// Reads and writes files only. Returns the occurrences the index page counts.
long long write_site_pages_then_render(const Run& run, WordLists& lists,
                                       std::unique_ptr<WordStore>& words, const PageGroups& groups,
                                       const std::shared_future<void>& page_lists_written,
                                       PageRendering& rendering, const Clock& clock) {
  write_word_lists(lists, *words, groups);
  page_lists_written.wait();
  words.reset();
  SiteState site;
  for (int group = 1; group <= run.group_count; ++group) {
    if (lists.folder().failure()) return 0;
    write_group_site_pages(run, site, lists, clock, group);
  }
  const long long records = write_all_words_page(run, lists, clock);
  rendering.render_pages();
  return records;
}

// Tells the other thread that the lists by page are written, when it ends:
// whether they were or not, it must not wait for ever.
struct PageListsWritten {
  std::promise<void> written;
  ~PageListsWritten() { written.set_value(); }
};

// Two threads share the rest of the document base. This one writes the
// lists by page and renders the pages, putting each in place as the pages
// are done; the other writes the lists by word and, once the lists by page
// are there (the search pages read them), the site pages and the index page,
// none of which the rendering reads; then it helps to render. The index
// page's progress lines follow ("processed 80%" only for a list of more than
// two records).
void write_lists_and_pages(const Run& run, WordLists& lists, std::unique_ptr<WordStore>& words,
                           const PageGroups& groups, RunProgress& progress, Shell& shell,
                           const Clock& clock) {
  PageRendering rendering(run, lists);
  std::shared_future<void> page_lists_written;
  std::future<long long> site_pages;
  {
    PageListsWritten signal;
    page_lists_written = signal.written.get_future().share();
    site_pages = std::async(std::launch::async, [&] {
      return write_site_pages_then_render(run, lists, words, groups, page_lists_written,
                                          rendering, clock);
    });
    write_page_lists(lists, *words);
  }
  shell.stop_on_failed_file();
  progress.line("processed 50%");
  progress.start_step("rendering pages");
  rendering.render_pages([&] {
    progress.pages_done(rendering.pages_rendered(), run.page_count);
    rendering.replace_prepared_pages(shell);
  });
  const long long records = site_pages.get();
  progress.pages_done(rendering.pages_rendered(), run.page_count);
  shell.stop_on_failed_file();
  rendering.replace_prepared_pages(shell);
  shell.stop_on_failed_file();
  progress.line("processed 60%");
  progress.line("processed 70%");
  if (records > 2) progress.line("processed 80%");
  progress.line("processed 90%");
}

// The phases from the page list to the output collection, their lines
// passing through the progress.
void build_document_base(Run& run, RunProgress& progress, Shell& shell, const Clock& clock) {
  progress.start_step("preparing pages");
  run_phase(shell, [&] { prepare_pages(run, progress, shell); });
  progress.line("processed 1%");
  {
    // The lists the word phases leave for the rendering and the site pages;
    // their work folder goes once the pages are written. The word store
    // (with its spill folder) goes as soon as the lists are written.
    WordLists lists(shell.folder());
    auto words = std::make_unique<WordStore>(shell.folder(), run.occurrence_budget);
    progress.start_step("cutting pages into words");
    run_phase(shell, [&] { extract_words(shell, *words); });
    progress.line("processed 10%");
    progress.start_step("sorting words");
    run_phase(shell, [&] { give_word_ids(*words); });
    progress.line("processed 20%");
    progress.line("processed 30%");
    run.page_count = static_cast<long long>(words->pages.size());
    run.word_count = static_cast<long long>(words->words.all_records());
    run.distinct_word_count = static_cast<long long>(words->words.distinct_words());
    progress.start_step("forming page groups");
    PageGroups groups;
    run_phase(shell, [&] {
      groups = form_page_groups(run, shell.folder(), *words);
      start_word_lists(lists, *words, groups);
    });
    progress.line("processed 40%");
    write_lists_and_pages(run, lists, words, groups, progress, shell, clock);
  }
  progress.start_step("collecting htm_out");
  collect_output(run, shell);
  progress.line("processed 100%");
  progress.finish();
}

}  // namespace

void run_program(Run& run, Console& console, Shell& shell, const Clock& clock) {
  shell.run_command("chcp");
  start_up(run, console);
  run_phase(shell, [&] { check_tools(console, shell); });

  run_phase(shell, [&] { prepare_work_folders(run, console, shell); });
  run_phase(shell, [&] { copy_inputs_to_work_names(run, shell); });
  run_phase(shell, [&] { convert_inputs_to_pages(run, console, shell); });
  run_phase(shell, [&] { stage_pages_and_ask_target(run, console, shell); });

  run_phase(shell, [&] { settle_parameters(run, console, shell); });
  run_phase(shell, [&] { write_promotional_page(run, shell); });

  RunProgress progress(console);
  build_document_base(run, progress, shell, clock);
  show_results(run, console, shell);
  for (const auto& line : run_summary(run, shell.folder(), progress.elapsed_seconds())) {
    console.line(line);
  }
  ask_any_key_to_end(console);
}
