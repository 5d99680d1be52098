/*
 * Builds word lists for tests from records that carry page and word names. page() and word() give
 * each new page name, and each new word and id pair, the next catalog index on first sight. The
 * three writers turn the named records into typed records and write them through RecordWriter.
 */
#include "test_support/typed_lists.h"

#include <memory>

#include "files/record_file.h"

void TypedListWriter::by_page(int group, const std::vector<NamedOccurrence>& records) {
  // Groups count from 1, and the group list grows to hold the given group: a first group 3 makes
  // three slots and uses index 2.
  if (lists_.groups.size() < static_cast<std::size_t>(group)) lists_.groups.resize(group);
  std::vector<std::uint32_t>& pages = lists_.groups[static_cast<std::size_t>(group) - 1];
  std::unique_ptr<RecordWriter<PageOrderRecord>> out;
  for (const NamedOccurrence& r : records) {
    // A new list starts whenever the page differs from the last page entered for the group, so
    // records must come grouped by page; a page that comes back after another gets a second entry.
    if (pages.empty() || pages.back() != page(r.page)) {
      pages.push_back(page(r.page));
      out = std::make_unique<RecordWriter<PageOrderRecord>>(lists_.folder(),
                                                            lists_.by_page(pages.back()));
    }
    // An empty next page is written as no_page; naming the next page here enters it into the
    // catalog before its own records come.
    out->add({page(r.page), r.line, r.pos, word(r.word, r.id), r.number,
              r.next_page.empty() ? no_page : page(r.next_page), r.last_on_page});
  }
}

void TypedListWriter::by_word(int group, const std::vector<NamedPageRun>& records) {
  RecordWriter<PageRunRecord> out(lists_.folder(), lists_.by_word(group));
  for (const NamedPageRun& r : records) {
    out.add({word(r.word, r.id), page(r.page), r.number, r.records});
  }
}

void TypedListWriter::word_groups(const std::vector<NamedWordGroup>& records) {
  RecordWriter<WordGroupRecord> out(lists_.folder(), lists_.word_groups());
  for (const NamedWordGroup& r : records) out.add({word(r.word, r.id), r.group, r.records});
}

std::uint32_t TypedListWriter::page(const std::string& name) {
  // The candidate index is the catalog's current size and is used only for a new name; each new
  // page also gets a plain_bodies entry of false, so the two vectors keep one length.
  auto [at, added] = pages_.emplace(name, static_cast<std::uint32_t>(lists_.catalog.pages.size()));
  if (added) {
    lists_.catalog.pages.push_back(name);
    lists_.catalog.plain_bodies.push_back(false);
  }
  return at->second;
}

std::uint32_t TypedListWriter::word(const std::string& word, const std::string& id) {
  // Words are keyed by word and id together, so one word under two ids gets two catalog entries.
  auto [at, added] = words_.emplace(std::make_pair(word, id),
                                    static_cast<std::uint32_t>(lists_.catalog.words.size()));
  if (added) {
    lists_.catalog.words.push_back(word);
    lists_.catalog.ids.push_back(id);
  }
  return at->second;
}
