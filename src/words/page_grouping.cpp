#include "words/page_grouping.h"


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
