#include "words/page_lists.h"

#include <memory>

#include "files/record_file.h"
#include "words/numbered_occurrences.h"
#include "worklists/word_list_records.h"

namespace {

// The word's record for `found`, numbered `number`, with the next page that
// holds the word and the number of its last record on this page. The records
// of a word come in page order, so its search only moves on.
PageOrderRecord page_order_record(WordTable::Lower& lower, const FoundWord& found,
                                  std::uint32_t number) {
  while (lower.next_page_at < lower.pages.size() && lower.pages[lower.next_page_at] <= found.page) {
    ++lower.next_page_at;
  }
  PageOrderRecord record{found.page, found.line, found.pos, found.word, number};
  record.last_on_page = lower.records_through[lower.next_page_at - 1];
  if (lower.next_page_at < lower.pages.size()) record.next_page = lower.pages[lower.next_page_at];
  return record;
}

}  // namespace

void write_page_lists(WordLists& lists, WordStore& store) {
  std::unique_ptr<RecordWriter<PageOrderRecord>> out;
  std::uint32_t page = no_page;
  for_each_numbered(store, [&](const FoundWord& found, std::uint32_t number) {
    if (found.page != page) {
      page = found.page;
      out = std::make_unique<RecordWriter<PageOrderRecord>>(lists.folder(), lists.by_page(page));
    }
    out->add(page_order_record(store.words.lower_of(found.word), found, number));
  });
}
