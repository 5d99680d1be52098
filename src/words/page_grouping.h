// Page groups and next-page lookups of the per-group word lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "words/group_page_bytes.h"

// Collects the pages of the occurrences in document order into groups of
// `group_size` pages. The first page is never tested for a full group, so a
// group size of 1 puts every page into group 1. A group that fills up opens
// the next one at once, so a last group that fills exactly is followed by an
// empty group. Without any page there is one empty group.
//
// With a cap (`max_bytes` above 0) a group also closes before a page whose
// bytes would take its key-word index or search page past the cap; the page
// opens the next group, so a page that alone passes the cap is a group of its
// own. Each group counts the heads of its pages (group_page_head_bytes).
class PageGrouper {
 public:
  explicit PageGrouper(int group_size, std::uint64_t max_bytes = 0);

  // Returns true when `page` is new and joins the current group.
  bool add(std::string_view page, const GroupPageBytes& bytes = {});

  const std::vector<std::vector<std::string>>& groups() const { return groups_; }
  // The group (from 1) that the last new page joined.
  std::size_t last_group() const { return last_group_; }

 private:
  bool passes_cap(const GroupPageBytes& bytes) const;
  void open_group();

  int group_size_;
  std::uint64_t max_bytes_;
  GroupPageBytes group_bytes_;
  int count_ = 0;
  std::size_t last_group_ = 0;
  bool any_page_ = false;
  std::string current_;
  std::unordered_set<std::string> seen_;
  std::vector<std::vector<std::string>> groups_;
};
