/*
 * Holds the per-record rules for the list sorted by word: building the sort record, numbering ids,
 * numbering occurrences, and testing for a page occurrence.
 */
#include "words/word_records.h"

#include "files/quoted_record.h"
#include "files/text.h"
#include "worklists/work_names.h"

bool to_sort_record(const std::vector<std::string_view>& raw, std::string& out) {
  out.clear();
  if (raw.size() < 4) return false;
  std::string lw = lower_ascii(raw[0]);
  if (contains(lw, "&nbsp;")) return false;
  append_record(out, {lw, raw[1], raw[2], raw[0], raw[3], raw[0]});
  return true;
}

const std::string& WordIdNumbering::next(std::string_view lw) {
  ++index_;
  // The check index_ == 0 makes the first record take an id even when its word equals the empty
  // starting last_lw_; each id is the index of the first record in its run of equal words.
  if (index_ == 0 || lw != last_lw_) {
    last_lw_.assign(lw);
    id_ = word_id(index_);
  }
  return id_;
}

long long OccurrenceNumbering::next(std::string_view id) {
  if (n_ == 0 || id != last_id_) {
    last_id_.assign(id);
    n_ = 0;
  }
  return ++n_;
}

bool is_page_occurrence(std::string_view page, std::string_view id) {
  return contains(page, "page_") && contains(id, "id");
}
