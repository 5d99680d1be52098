#include "words/sorted_group_lists.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "files/line_file.h"
#include "files/quoted_record.h"
#include "files/text.h"
#include "sort/line_sort.h"
#include "words/record_reading.h"
#include "worklists/work_names.h"

namespace {

// The most occurrences of one word on one line that are put in order in memory.
constexpr std::size_t block_limit = 2000;

// One group's list: written while its lines keep the sort's order.
class CheckedList {
 public:
  CheckedList(ProgramFolder& folder, const std::string& name, LineOrder order)
      : out_(folder, name), order_(order) {}

  // False when the line breaks the order (or an earlier one did).
  bool write(const std::string& line) {
    if (!check_.in_order) return false;
    if (check_.lines > 0 && order_(line, previous_)) {
      check_.in_order = false;
      return false;
    }
    out_.write(line);
    previous_.assign(line);
    ++check_.lines;
    return true;
  }

  void fail() { check_.in_order = false; }

  ListCheck close() {
    out_.close();
    return check_;
  }

 private:
  LineWriter out_;
  LineOrder order_;
  ListCheck check_;
  std::string previous_;
};

using Lists = std::vector<std::unique_ptr<CheckedList>>;

Lists open_lists(ProgramFolder& folder, std::string_view prefix, std::size_t count) {
  Lists lists;
  for (std::size_t g = 1; g <= count; ++g) {
    lists.push_back(std::make_unique<CheckedList>(
        folder, numbered_list_name(prefix, static_cast<long long>(g)), case_folded_order));
  }
  return lists;
}

std::vector<ListCheck> close_lists(Lists& lists) {
  std::vector<ListCheck> checks;
  for (auto& list : lists) checks.push_back(list->close());
  return checks;
}

// The group of every page, by its name.
class GroupOfPage {
 public:
  explicit GroupOfPage(const std::vector<std::vector<std::string>>& groups) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
      for (const std::string& page : groups[g]) index_.emplace(page, g);
    }
  }

  // The group's index (from 0), or nothing for a page of no group.
  const std::size_t* find(std::string_view page) {
    if (page != last_page_) {
      auto it = index_.find(std::string(page));
      last_group_ = it == index_.end() ? nullptr : &it->second;
      last_page_.assign(page);
    }
    return last_group_;
  }

 private:
  std::unordered_map<std::string, std::size_t> index_;
  std::string last_page_;
  const std::size_t* last_group_ = nullptr;
};

}  // namespace

// "wrd_06.txt" is in document order: each record goes to its group's list.
std::vector<ListCheck> write_by_page_group_lists(
    ProgramFolder& folder, const std::vector<std::vector<std::string>>& groups,
    const ByPageLine& taken) {
  GroupOfPage group_of(groups);
  Lists lists = open_lists(folder, "wrd_12_", groups.size());
  std::string line;
  for_each_record(folder, "wrd_06.txt", [&](const std::string&, const auto& f) {
    if (f.size() < 6) return;
    const std::size_t* g = group_of.find(f[0]);
    if (!g) return;
    line.clear();
    append_record(line, {f[0], f[1], f[2], f[3], f[4], f[5]});
    if (lists[*g]->write(line) && taken) taken(*g, line, f);
  });
  return close_lists(lists);
}

namespace {

// The occurrences of one word on one line of one page, put in the sort's
// order before they go to their group's list.
class LineBlock {
 public:
  LineBlock(Lists& lists, LineOrder order) : lists_(lists), order_(order) {}

  // Starts a new block unless the record belongs to the current one.
  void start(std::string_view id, std::string_view page, std::string_view line, std::size_t group) {
    if (size_ > 0 && group == group_ && id == id_ && page == page_ && line == line_) return;
    flush();
    id_.assign(id);
    page_.assign(page);
    line_.assign(line);
    group_ = group;
  }

  // The line to fill for the next record; nothing when the block is full,
  // which fails the group's list.
  std::string* next() {
    if (size_ == block_limit) {
      lists_[group_]->fail();
      return nullptr;
    }
    if (size_ == lines_.size()) lines_.emplace_back();
    lines_[size_].clear();
    return &lines_[size_++];
  }

  void flush() {
    auto end = lines_.begin() + static_cast<long>(size_);
    std::sort(lines_.begin(), end,
              [this](const std::string& a, const std::string& b) { return order_(a, b); });
    for (auto it = lines_.begin(); it != end; ++it) lists_[group_]->write(*it);
    size_ = 0;
  }

 private:
  Lists& lists_;
  LineOrder order_;
  std::vector<std::string> lines_;
  std::size_t size_ = 0;
  std::size_t group_ = 0;
  std::string id_, page_, line_;
};

}  // namespace

// "wrd_04.txt" is in word-id order, then page and line, then word and
// position: a line's occurrences of one word are put in position order.
std::vector<ListCheck> write_by_id_group_lists(
    ProgramFolder& folder, const std::vector<std::vector<std::string>>& groups) {
  GroupOfPage group_of(groups);
  Lists lists = open_lists(folder, "wrd_14_", groups.size());
  LineBlock block(lists, case_folded_order);
  for_each_record(folder, "wrd_04.txt", [&](const std::string&, const auto& f) {
    if (f.size() < 6) return;
    const std::size_t* g = group_of.find(f[0]);
    if (!g) return;
    block.start(f[4], f[0], f[1], *g);
    if (std::string* line = block.next()) {
      append_record(*line, {f[4], f[0], f[1], f[2], f[3], f[4], f[5]});
    }
  });
  block.flush();
  return close_lists(lists);
}

ListCheck write_sorted_occurrence_list(ProgramFolder& folder,
                                       const std::vector<std::vector<std::string>>& groups) {
  std::vector<std::string> fields;
  for (std::size_t g = 1; g <= groups.size(); ++g)
    fields.push_back(group_field(static_cast<long long>(g)));
  GroupOfPage group_of(groups);
  Lists list;
  list.push_back(std::make_unique<CheckedList>(folder, "wrd_16.txt", byte_order));
  LineBlock block(list, byte_order);
  for_each_record(folder, "wrd_04.txt", [&](const std::string&, const auto& f) {
    if (f.size() < 6) return;
    const std::size_t* g = group_of.find(f[0]);
    if (!g) return;
    block.start(f[4], f[0], f[1], 0);
    if (std::string* line = block.next()) {
      append_record(*line, {f[4], fields[*g], f[0], f[1], f[2], f[3], f[5]});
    }
  });
  block.flush();
  return list.front()->close();
}

std::vector<bool> lists_done(const std::vector<ListCheck>& checks,
                             const std::vector<long long>& expected) {
  std::vector<bool> done;
  for (std::size_t i = 0; i < checks.size(); ++i) {
    done.push_back(i < expected.size() && checks[i].is_sort_of(expected[i]));
  }
  return done;
}
