#include "words/page_groups.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "files/line_file.h"
#include "files/text.h"
#include "words/file_spool.h"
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

std::string line_field(std::uint32_t line) { return right_align(std::to_string(line), 10); }

std::string pos_field(std::uint32_t pos) { return right_align(std::to_string(pos), 6); }

// Where a word stands among its pages: the next page that holds it (empty
// when none) and the number of its last record on this page.
struct PageLinks {
  std::string_view next_page;
  std::uint32_t last_on_page = 0;
};

// The lists of one group in document order: "wrd_12_" + g and, each record
// followed by its page links, "wrd_24_" + g.
class ByPageLists {
 public:
  ByPageLists(ProgramFolder& folder, long long g)
      : by_page_(folder, by_page_list_name(g)), next_pages_(folder, next_page_list_name(g)) {}

  void write(const WordStore& store, const FoundWord& found, const WordTable::Lower& lower,
             std::uint32_t number, const PageLinks& links) {
    std::string line = line_field(found.line), pos = pos_field(found.pos);
    std::string occurrence = std::to_string(number), last = std::to_string(links.last_on_page);
    PageOrderRecord record{store.pages[found.page], line,  pos, store.words.word(found.word),
                           lower.id, occurrence, links.next_page, last};
    write_page_order_record(line_, record, false);
    by_page_.write(line_);
    add_next_page(line_, record);
    next_pages_.write(line_);
  }

 private:
  LineWriter by_page_;
  LineWriter next_pages_;
  std::string line_;
};

// The word's links from `page`, one of its pages. The records of a word come
// in page order, so its search only moves on.
PageLinks page_links(const WordStore& store, WordTable::Lower& lower, std::uint32_t page) {
  while (lower.next_page_at < lower.pages.size() && lower.pages[lower.next_page_at] <= page) {
    ++lower.next_page_at;
  }
  PageLinks links;
  links.last_on_page = lower.records_through[lower.next_page_at - 1];
  if (lower.next_page_at < lower.pages.size()) {
    links.next_page = store.pages[lower.pages[lower.next_page_at]];
  }
  return links;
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

// The lists by page of every group, group after group.
void write_by_page_lists(ProgramFolder& folder, WordStore& store, const PageGroups& formed) {
  std::size_t group = 0;
  std::unique_ptr<ByPageLists> lists;
  for_each_numbered(store, [&](const FoundWord& found, std::uint32_t number) {
    std::size_t g = formed.group_of_page[found.page];
    if (g != group) {
      group = g;
      lists = std::make_unique<ByPageLists>(folder, static_cast<long long>(g));
    }
    WordTable::Lower& lower = store.words.lower_of(found.word);
    lists->write(store, found, lower, number, page_links(store, lower, found.page));
  });
}

// Empty lists by page for the groups that hold no page.
void write_empty_lists(ProgramFolder& folder, const Groups& groups) {
  for (std::size_t g = 1; g <= groups.size(); ++g) {
    if (groups[g - 1].empty()) ByPageLists empty(folder, static_cast<long long>(g));
  }
}

using IdSorter = RecordSorter<NumberedWord, decltype(&by_word_id)>;

void fill_by_id(const WordStore& store, IdSorter& by_id) {
  for_each_numbered(store, [&](const FoundWord& found, std::uint32_t number) {
    std::uint32_t rank = store.words.lower_of(found.word).rank;
    by_id.add({rank, found.page, found.line, found.pos, found.word, number});
  });
}

// "wrd_14_" + g for every group and "wrd_16.txt", from the occurrences sorted
// by word id. Reads the store only, so it runs beside the lists by page.
void write_by_id_lists(ProgramFolder& folder, const WordStore& store, const PageGroups& formed,
                       SpillFiles& spill) {
  IdSorter by_id(spill, store.budget, &by_word_id);
  fill_by_id(store, by_id);
  std::vector<std::string> names;
  std::vector<std::string> group_fields;
  for (std::size_t g = 1; g <= formed.groups.size(); ++g) {
    names.push_back(by_id_list_name(static_cast<long long>(g)));
    group_fields.push_back(group_field(static_cast<long long>(g)));
  }
  FileSpool by_group(folder, std::move(names), store.budget / 4);
  LineWriter all(folder, all_by_id_list_name);
  std::string line;
  by_id.for_each([&](const NumberedWord& r) {
    const std::string& id = store.words.lower_of(r.word).id;
    std::size_t g = formed.group_of_page[r.page];
    std::string line_text = line_field(r.line), pos = pos_field(r.pos);
    std::string number = std::to_string(r.number);
    const std::string& page = store.pages[r.page];
    const std::string& word = store.words.word(r.word);
    write_id_order_record(line, {id, page, line_text, pos, word, number});
    by_group.write(g - 1, line);
    write_run_wide_record(line, {id, group_fields[g - 1], page, line_text, pos, word, number});
    all.write(line);
  });
}

}  // namespace

PageGroups form_page_groups(Run& run, ProgramFolder& folder, const WordStore& store) {
  PageGroups formed = group_pages(store, run.group_size > 0 ? run.group_size : run.input_count);
  run.group_count = static_cast<int>(formed.groups.size());
  write_sorted_page_list(folder, formed.groups);
  return formed;
}

void write_group_lists(ProgramFolder& folder, WordStore& store, const PageGroups& formed) {
  write_empty_lists(folder, formed.groups);
  auto by_id = std::async(std::launch::async,
                          [&] { write_by_id_lists(folder, store, formed, store.spill); });
  write_by_page_lists(folder, store, formed);
  by_id.get();
  store.spill.clear();
}
