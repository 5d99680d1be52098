#include "words/page_grouping.h"

#include <algorithm>
#include <charconv>

bool PageGrouper::add(std::string_view page) {
  if (any_page_ && page == current_) return false;
  std::string name(page);
  if (seen_.count(name) != 0) return false;
  bool first = !any_page_;
  any_page_ = true;
  current_ = name;
  seen_.insert(name);
  groups_.back().push_back(std::move(name));
  ++count_;
  if (!first && count_ == group_size_) {
    count_ = 0;
    groups_.emplace_back();
  }
  return true;
}

NextPageIndex::NextPageIndex(std::vector<std::string> pages) : pages_(std::move(pages)) {
  std::sort(pages_.begin(), pages_.end());
  pages_.erase(std::unique(pages_.begin(), pages_.end()), pages_.end());
  for (std::uint32_t i = 0; i < pages_.size(); ++i) page_indexes_.emplace(pages_[i], i);
}

std::uint32_t NextPageIndex::page_index(std::string_view page) const {
  auto found = page_indexes_.find(page);
  return found == page_indexes_.end() ? no_page : found->second;
}

namespace {
std::uint32_t id_number(std::string_view id) {
  std::uint32_t number = 0;
  if (id.size() > 2) std::from_chars(id.data() + 2, id.data() + id.size(), number);
  return number;
}
}  // namespace

void NextPageIndex::add(std::string_view id, std::string_view page) {
  std::uint32_t index = page_index(page);
  if (index == no_page) return;
  bool new_id = id_numbers_.empty() || id != last_id_;
  if (new_id) {
    last_id_.assign(id);
    id_numbers_.push_back(id_number(id));
    id_starts_.push_back(static_cast<std::uint32_t>(id_pages_.size()));
  }
  if (new_id || id_pages_.back() != index) id_pages_.push_back(index);
}

std::int64_t NextPageIndex::id_entry(std::string_view id) const {
  std::uint32_t number = id_number(id);
  auto found = std::lower_bound(id_numbers_.begin(), id_numbers_.end(), number);
  if (found == id_numbers_.end() || *found != number) return -1;
  return found - id_numbers_.begin();
}

std::string_view NextPageIndex::next_page(std::string_view id, std::string_view page) const {
  std::int64_t entry = id_entry(id);
  std::uint32_t index = page_index(page);
  if (entry < 0 || index == no_page) return {};
  auto begin = id_pages_.begin() + id_starts_[entry];
  auto end = entry + 1 < static_cast<std::int64_t>(id_starts_.size())
                 ? id_pages_.begin() + id_starts_[entry + 1]
                 : id_pages_.end();
  auto at = std::lower_bound(begin, end, index);
  if (at == end || *at != index || at + 1 == end) return {};
  return pages_[*(at + 1)];
}
