/*
 * Runs through an occurrence list one page run at a time and keeps, per word id, the largest
 * occurrence number seen in the latest load. Entries from earlier pages are not cleared; a load
 * counter marks which entries are current.
 */
#include "render/page_last_occurrences.h"

#include <algorithm>
#include <optional>

PageLastOccurrences::PageLastOccurrences(const ProgramFolder& folder, std::string_view list_file)
    : reader_(folder, list_file) {
  // Holds the first record so load can compare its page.
  has_record_ = next_record();
}

bool PageLastOccurrences::next_record() {
  while (reader_.next(line_)) {
    if (parser_.parse(line_, record_)) return true;
  }
  return false;
}

void PageLastOccurrences::load(std::string_view page) {
  ++load_count_;
  // Stops at the first record of another page and keeps it for the next load; records of one page
  // must be consecutive.
  for (; has_record_ && record_.page == page; has_record_ = next_record()) {
    Last& last = entry(record_.id);
    // An entry stamped by an earlier load restarts from 0.
    if (last.load != load_count_) last = {load_count_, 0};
    last.number = std::max(last.number, record_.number);
  }
}

long long PageLastOccurrences::last_on_page(std::string_view id) const {
  const Last* last = find(id);
  // Unknown or stale ids give 0.
  if (!last || last->load != load_count_) return 0;
  return last->number;
}

namespace {

// The number of an id "id" + 1 to 17 digits, with the count of its digits
// in the low bits, so that "id01" and "id1" stay apart; nothing for another.
std::optional<std::uint64_t> id_key(std::string_view id) {
  // At most 17 digits, so number * 32 stays below 2^64.
  if (id.size() < 3 || id.size() > 19 || id.compare(0, 2, "id") != 0) return std::nullopt;
  std::uint64_t number = 0;
  for (char c : id.substr(2)) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // "id01" gives 1 * 32 + 2 = 34 and "id1" gives 33; a digit count of at most 17 fits in the five
  // low bits.
  return number * 32 + (id.size() - 2);
}

}  // namespace

PageLastOccurrences::Last& PageLastOccurrences::entry(std::string_view id) {
  if (auto key = id_key(id)) return by_number_[*key];
  return by_text_[std::string(id)];
}

const PageLastOccurrences::Last* PageLastOccurrences::find(std::string_view id) const {
  if (auto key = id_key(id)) {
    auto found = by_number_.find(*key);
    return found == by_number_.end() ? nullptr : &found->second;
  }
  auto found = by_text_.find(std::string(id));
  return found == by_text_.end() ? nullptr : &found->second;
}
