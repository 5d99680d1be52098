/*
 * Groups the pages that hold words, in store order, and records each page's group; per-page byte
 * counts are computed only when a cap is set. form_page_groups() stores the group count in the run
 * and writes the grouped pages one per line. start_word_lists() then fills the lists' catalog and
 * each group's page numbers from the same PageGroups.
 */
#include "words/page_groups.h"

#include <string>
#include <vector>

#include "files/line_file.h"
#include "words/group_page_bytes.h"
#include "words/page_grouping.h"

namespace {

using Groups = PageGroups::Groups;

PageGroups group_pages(const Run& run, const WordStore& store) {
  PageGrouper grouper(run.group_size > 0 ? run.group_size : run.input_count, run.max_group_bytes);
  std::vector<GroupPageBytes> bytes;
  // Without a cap, bytes stays empty and each page adds zero bytes, which passes_cap() ignores
  // anyway.
  if (run.max_group_bytes > 0) bytes = bytes_per_page(run, store);
  PageGroups formed;
  formed.group_of_page.assign(store.pages.size(), 0);
  for (std::uint32_t page : store.pages_with_words) {
    grouper.add(store.pages[page], bytes.empty() ? GroupPageBytes{} : bytes[page]);
    formed.group_of_page[page] = grouper.last_group();
  }
  formed.groups = grouper.groups();
  return formed;
}

// The pages of every group, in byte order (the order they came in).
void write_sorted_page_list(ProgramFolder& folder, const Groups& groups) {
  LineWriter out(folder, sorted_page_list_name);
  for (const auto& group : groups) {
    for (const std::string& page : group) out.write(page);
  }
}

// The names the lists number: the pages, and the cased words with their ids.
WordCatalog catalog_of(const WordStore& store) {
  WordCatalog catalog;
  catalog.pages = store.pages;
  catalog.plain_bodies = store.plain_bodies;
  const std::uint32_t words = store.words.cased_words();
  catalog.words.reserve(words);
  catalog.ids.reserve(words);
  for (std::uint32_t word = 0; word < words; ++word) {
    catalog.words.push_back(store.words.word(word));
    catalog.ids.push_back(store.words.id_of(word));
  }
  return catalog;
}

// The pages of each group, as numbers.
std::vector<std::vector<std::uint32_t>> group_page_numbers(const WordStore& store,
                                                           const PageGroups& formed) {
  std::vector<std::vector<std::uint32_t>> groups(formed.groups.size());
  for (std::uint32_t page : store.pages_with_words) {
    // group_of_page starts at 1, so subtracting one indexes groups. The first add always succeeds,
    // so each page listed here has a group of at least 1, never 0.
    groups[formed.group_of_page[page] - 1].push_back(page);
  }
  return groups;
}

}  // namespace

PageGroups form_page_groups(Run& run, ProgramFolder& folder, const WordStore& store) {
  PageGroups formed = group_pages(run, store);
  // A trailing empty group, left when the last group fills exactly, is counted too.
  run.group_count = static_cast<int>(formed.groups.size());
  write_sorted_page_list(folder, formed.groups);
  return formed;
}

void start_word_lists(WordLists& lists, const WordStore& store, const PageGroups& formed) {
  lists.catalog = catalog_of(store);
  lists.groups = group_page_numbers(store, formed);
  lists.make_folder();
}
