// Page groups and next-page lookups of the per-group word lists.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Collects the pages of the occurrences in document order into groups of
// `group_size` pages. The first page is never tested for a full group, so a
// group size of 1 puts every page into group 1. A group that fills up opens
// the next one at once, so a last group that fills exactly is followed by an
// empty group. Without any page there is one empty group.
class PageGrouper {
 public:
  explicit PageGrouper(int group_size) : group_size_(group_size), groups_(1) {}

  // Returns true when `page` is new and joins the current group.
  bool add(std::string_view page);

  const std::vector<std::vector<std::string>>& groups() const { return groups_; }

 private:
  int group_size_;
  int count_ = 0;
  bool any_page_ = false;
  std::string current_;
  std::unordered_set<std::string> seen_;
  std::vector<std::vector<std::string>> groups_;
};
