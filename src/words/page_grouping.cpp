/*
 * add() takes pages in order, skips any page seen before, and puts each new page in the last
 * group. passes_cap() can open a new group before a page, and reaching the group size opens one
 * after it. Each new group restarts group_bytes_ from the head bytes.
 */
#include "words/page_grouping.h"

PageGrouper::PageGrouper(int group_size, std::uint64_t max_bytes)
    : group_size_(group_size),
      max_bytes_(max_bytes),
      group_bytes_(group_page_head_bytes()),
      groups_(1) {}

bool PageGrouper::add(std::string_view page, const GroupPageBytes& bytes) {
  if (any_page_ && page == current_) return false;
  std::string name(page);
  if (seen_.count(name) != 0) return false;
  bool first = !any_page_;
  any_page_ = true;
  current_ = name;
  seen_.insert(name);
  if (!groups_.back().empty() && passes_cap(bytes)) open_group();
  groups_.back().push_back(std::move(name));
  last_group_ = groups_.size();
  group_bytes_ += bytes;
  ++count_;
  // With size 1, the first page makes count_ 1 but is exempt, and later counts pass 1, so no
  // second group opens; size 0 never matches.
  if (!first && count_ == group_size_) open_group();
  return true;
}

bool PageGrouper::passes_cap(const GroupPageBytes& bytes) const {
  if (max_bytes_ == 0) return false;
  return group_bytes_.key_word_index + bytes.key_word_index > max_bytes_ ||
         group_bytes_.search + bytes.search > max_bytes_;
}

void PageGrouper::open_group() {
  count_ = 0;
  group_bytes_ = group_page_head_bytes();
  groups_.emplace_back();
}
