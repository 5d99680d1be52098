/*
 * The occurrences, each with its group, the rank from the word's lower_of entry and its number,
 * are sorted by group and word id. The sorted records then stream through ByWordLists, which
 * writes one by_word file of page runs per group. A page run is the consecutive records of one
 * word on one page. ByWordLists also feeds a second sorter one count record per word and group.
 * After by_word.finish, that second sort, by rank then group, is written to word_groups.
 */
#include "words/word_id_lists.h"

#include <cstdint>
#include <memory>

#include "files/record_file.h"
#include "sort/record_spill.h"
#include "words/numbered_occurrences.h"
#include "worklists/word_list_records.h"
#include "worklists/word_occurrences.h"

namespace {

using IdSorter = RecordSorter<NumberedWord, GroupAndWordId>;

// A word's records in one group, for the sort by word id, then group.
struct WordInGroup {
  std::uint32_t rank = 0;
  WordGroupRecord record;
};

struct WordIdAndGroup {
  std::uint64_t operator()(const WordInGroup& w) const {
    // Rank goes in the high 32 bits and group in the low ones. For example, rank 2 with group 5
    // gives 0x0000000200000005, so every group of rank 2 comes before any of rank 3.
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
    // A record continues the current word only while a list is open in the same group with the
    // same rank, and it continues the page run only when, in addition, the page matches.
    const bool same_word = open_ && r.group == group_ && r.rank == word_group_.rank;
    const bool same_page = same_word && r.page == page_run_.page;
    // The page run is flushed before start_group replaces out_, so a run is always written to its
    // own group's file.
    if (!same_page) end_page_run();
    if (!same_word) end_word_group();
    if (!open_ || r.group != group_) start_group(r.group);
    open_ = true;
    if (same_page) {
      ++page_run_.records;
    } else {
      // A new run takes the word and number of its first record.
      page_run_ = {r.word, r.page, r.number, 1};
    }
    if (same_word) {
      ++word_group_.record.records;
    } else {
      word_group_ = {r.rank, {r.word, r.group, 1}};
    }
  }

  void finish() {
    end_page_run();
    end_word_group();
    // Destroying the last writer closes the final group's file, so finish must come after the last
    // add.
    out_.reset();
  }

 private:
  void start_group(std::uint32_t group) {
    group_ = group;
    // Replacing the pointer destroys the previous group's writer.
    out_ = std::make_unique<RecordWriter<PageRunRecord>>(lists_.folder(), lists_.by_word(group));
  }
  void end_page_run() {
    // The check skips the empty run left by a reset, as on the very first record.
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

}  // namespace

void write_word_lists(WordLists& lists, WordStore& store, const PageGroups& formed) {
  IdSorter by_id(store.spill, store.budget, GroupAndWordId());
  for_each_numbered(store, [&](const FoundWord& found, std::uint32_t number) {
    const auto group = static_cast<std::uint32_t>(formed.group_of_page[found.page]);
    const std::uint32_t rank = store.words.lower_of(found.word).rank;
    by_id.add({group, rank, found.page, found.line, found.pos, found.word, number});
  });
  WordGroupSorter word_groups(store.spill, store.budget, WordIdAndGroup());
  ByWordLists by_word(lists, word_groups);
  by_id.for_each([&](const NumberedWord& r) { by_word.add(r); });
  by_word.finish();
  RecordWriter<WordGroupRecord> out(lists.folder(), lists.word_groups());
  // Every count record is in the sorter once by_word.finish has run.
  word_groups.for_each([&](const WordInGroup& w) { out.add(w.record); });
}
