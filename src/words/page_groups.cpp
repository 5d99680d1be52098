#include "words/page_groups.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/record_file.h"
#include "words/line_numbering.h"
#include "words/page_grouping.h"
#include "worklists/word_list_records.h"

namespace {

using Groups = PageGroups::Groups;

PageGroups group_pages(const WordStore& store, int group_size) {
  PageGrouper grouper(group_size);
  PageGroups formed;
  formed.group_of_page.assign(store.pages.size(), 0);
  for (std::uint32_t page : store.pages_with_words) {
    formed.group_of_page[page] = grouper.groups().size();
    grouper.add(store.pages[page]);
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
  const std::uint32_t words = store.words.cased_words();
  catalog.words.reserve(words);
  catalog.ids.reserve(words);
  for (std::uint32_t word = 0; word < words; ++word) {
    catalog.words.push_back(store.words.word(word));
    catalog.ids.push_back(store.words.lower_of(word).id);
  }
  return catalog;
}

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

// Calls emit(found, number) for every occurrence in document order with its
// occurrence number.
template <typename Emit>
void for_each_numbered(const WordStore& store, Emit emit) {
  LineNumbering numbering;
  std::vector<FoundWord> line;
  std::vector<std::uint32_t> numbers;
  auto end_line = [&] {
    numbering.number(store.words, line, numbers);
    for (std::size_t i = 0; i < line.size(); ++i) emit(line[i], numbers[i]);
    line.clear();
  };
  store.found.for_each([&](const FoundWord& found) {
    if (!line.empty() && (found.page != line.back().page || found.line != line.back().line)) {
      end_line();
    }
    line.push_back(found);
  });
  end_line();
}

// The pages of each group, as numbers.
std::vector<std::vector<std::uint32_t>> group_page_numbers(const WordStore& store,
                                                           const PageGroups& formed) {
  std::vector<std::vector<std::uint32_t>> groups(formed.groups.size());
  for (std::uint32_t page : store.pages_with_words) {
    groups[formed.group_of_page[page] - 1].push_back(page);
  }
  return groups;
}

// The list by page of every page that holds words, page after page.
void write_by_page_lists(WordLists& lists, WordStore& store) {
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

using IdSorter = RecordSorter<NumberedWord, GroupAndWordId>;

// A word's records in one group, for the sort by word id, then group.
struct WordInGroup {
  std::uint32_t rank = 0;
  WordGroupRecord record;
};

struct WordIdAndGroup {
  std::uint64_t operator()(const WordInGroup& w) const {
    return std::uint64_t{w.rank} << 32 | w.record.group;
  }
};

using WordGroupSorter = RecordSorter<WordInGroup, WordIdAndGroup>;

// Takes the occurrences by group, word id, then document order: writes each
// group's list by word, and passes each word's count in the group on.
class ByWordLists {
 public:
  ByWordLists(WordLists& lists, WordGroupSorter& word_groups)
      : lists_(lists), word_groups_(word_groups) {}

  void add(const NumberedWord& r) {
    const bool same_word = open_ && r.group == group_ && r.rank == word_group_.rank;
    if (!same_word || r.page != page_run_.page) end_page_run();
    if (!same_word) end_word_group();
    if (!open_ || r.group != group_) start_group(r.group);
    open_ = true;
    if (page_run_.records++ == 0) page_run_ = {r.word, r.page, r.number, 1};
    if (word_group_.record.records++ == 0) word_group_ = {r.rank, {r.word, r.group, 1}};
  }

  void finish() {
    end_page_run();
    end_word_group();
    out_.reset();
  }

 private:
  void start_group(std::uint32_t group) {
    group_ = group;
    out_ = std::make_unique<RecordWriter<PageRunRecord>>(lists_.folder(), lists_.by_word(group));
  }
  void end_page_run() {
    if (page_run_.records > 0) out_->add(page_run_);
    page_run_ = {};
  }
  void end_word_group() {
    if (word_group_.record.records > 0) word_groups_.add(word_group_);
    word_group_ = {};
  }

  WordLists& lists_;
  WordGroupSorter& word_groups_;
  std::unique_ptr<RecordWriter<PageRunRecord>> out_;
  bool open_ = false;
  std::uint32_t group_ = 0;
  PageRunRecord page_run_;
  WordInGroup word_group_;
};

// The lists by word of every group and the run's words with their groups,
// from the occurrences sorted by group and word id.
void write_by_word_lists(WordLists& lists, const WordStore& store, const PageGroups& formed,
                         SpillFiles& spill) {
  IdSorter by_id(spill, store.budget, GroupAndWordId());
  for_each_numbered(store, [&](const FoundWord& found, std::uint32_t number) {
    const auto group = static_cast<std::uint32_t>(formed.group_of_page[found.page]);
    const std::uint32_t rank = store.words.lower_of(found.word).rank;
    by_id.add({group, rank, found.page, found.line, found.pos, found.word, number});
  });
  WordGroupSorter word_groups(spill, store.budget, WordIdAndGroup());
  ByWordLists by_word(lists, word_groups);
  by_id.for_each([&](const NumberedWord& r) { by_word.add(r); });
  by_word.finish();
  RecordWriter<WordGroupRecord> out(lists.folder(), lists.word_groups());
  word_groups.for_each([&](const WordInGroup& w) { out.add(w.record); });
}

}  // namespace

PageGroups form_page_groups(Run& run, ProgramFolder& folder, const WordStore& store) {
  PageGroups formed = group_pages(store, run.group_size > 0 ? run.group_size : run.input_count);
  run.group_count = static_cast<int>(formed.groups.size());
  write_sorted_page_list(folder, formed.groups);
  return formed;
}

void start_word_lists(WordLists& lists, const WordStore& store, const PageGroups& formed) {
  lists.catalog = catalog_of(store);
  lists.groups = group_page_numbers(store, formed);
  lists.make_folder();
}

void write_page_lists(WordLists& lists, WordStore& store) { write_by_page_lists(lists, store); }

void write_word_lists(WordLists& lists, WordStore& store, const PageGroups& formed) {
  write_by_word_lists(lists, store, formed, store.spill);
}
