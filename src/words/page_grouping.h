// Page groups and next-page lookups of the per-group word lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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

// The pages on which each word id occurs, for finding the next page that
// holds the same word. Memory grows with the ids and their pages, never with
// the occurrences within a page.
class NextPageIndex {
 public:
  // `pages`: every page that can hold an occurrence, in any order.
  explicit NextPageIndex(std::vector<std::string> pages);
  NextPageIndex(const NextPageIndex&) = delete;
  NextPageIndex& operator=(const NextPageIndex&) = delete;

  // Feeds one occurrence; the occurrences of an id come together, and within
  // an id in ascending page order.
  void add(std::string_view id, std::string_view page);

  // The first page after `page` (byte order) on which `id` occurs; empty when
  // there is none, or when `id` does not occur on `page`.
  std::string_view next_page(std::string_view id, std::string_view page) const;

 private:
  static constexpr std::uint32_t no_page = UINT32_MAX;

  std::uint32_t page_index(std::string_view page) const;
  std::int64_t id_entry(std::string_view id) const;

  std::vector<std::string> pages_;
  std::unordered_map<std::string_view, std::uint32_t> page_indexes_;
  // Per id (ascending): its number and where its pages begin in `id_pages_`.
  std::vector<std::uint32_t> id_numbers_;
  std::vector<std::uint32_t> id_starts_;
  std::vector<std::uint32_t> id_pages_;
  std::string last_id_;
};
