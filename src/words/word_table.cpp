/*
 * Counts each record into the distinct-word table and then orders the lower-cased words as their
 * quoted fields sort. Each word's id is the number of records before it, so the ids match those
 * that WordIdNumbering gives to the list sorted by word.
 */
#include "words/word_table.h"

#include <algorithm>
#include <numeric>

#include "files/text.h"
#include "worklists/work_names.h"

bool quoted_before(std::string_view a, std::string_view b) {
  std::size_t common = std::min(a.size(), b.size());
  int order = a.substr(0, common).compare(b.substr(0, common));
  if (order != 0) return order < 0;
  auto next = [common](std::string_view word) {
    // A word that has ended shows '"' here; "a" versus "ab" compares '"' with 'b', so "a" comes
    // first, while "a!" precedes "a" because '!' is below '"'.
    return static_cast<unsigned char>(word.size() > common ? word[common] : '"');
  };
  return next(a) < next(b);
}

std::uint32_t WordTable::lower_index_of(const std::string& lw) {
  std::uint32_t index = 0;
  if (lower_index_.find(lw, lower_texts_, index)) return index;
  index = static_cast<std::uint32_t>(lower_.size());
  lower_.emplace_back();
  lower_texts_.push_back(lw);
  lower_index_.add(lw, index);
  return index;
}

bool WordTable::add(std::string_view word, std::uint32_t page, std::uint32_t& index) {
  // Only a new cased word is lowered and checked for "&nbsp;"; a known one passed that check when
  // it was first added.
  if (!cased_index_.find(word, cased_, index)) {
    std::string lw = lower_ascii(word);
    if (contains(lw, "&nbsp;")) return false;
    index = static_cast<std::uint32_t>(cased_.size());
    cased_.emplace_back(word);
    lower_of_.push_back(lower_index_of(lw));
    cased_index_.add(word, index);
  }
  Lower& lower = lower_of(index);
  ++lower.records;
  // This relies on pages arriving in ascending order: 2 records on page 3 and then 1 on page 5
  // give pages {3,5} and records_through {2,3}.
  if (lower.pages.empty() || lower.pages.back() != page) {
    lower.pages.push_back(page);
    lower.records_through.push_back(0);
  }
  lower.records_through.back() = static_cast<std::uint32_t>(lower.records);
  return true;
}

void WordTable::give_ids() {
  std::vector<std::uint32_t> order(lower_.size());
  std::iota(order.begin(), order.end(), 0U);
  // The lower-cased texts are distinct, so the order has no ties.
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return quoted_before(lower_texts_[a], lower_texts_[b]);
  });
  ids_.assign(lower_.size(), std::string());
  long long before = 0;
  for (std::size_t rank = 0; rank < order.size(); ++rank) {
    // For example, "again" with 1 record and "hello" with 3 give id00000000 and id00000001, and
    // the next word gets id00000004.
    ids_[order[rank]] = word_id(before);
    lower_[order[rank]].rank = static_cast<std::uint32_t>(rank);
    before += static_cast<long long>(lower_[order[rank]].records);
  }
}
