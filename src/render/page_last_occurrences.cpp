#include "render/page_last_occurrences.h"

#include <algorithm>

PageLastOccurrences::PageLastOccurrences(const ProgramFolder& folder, std::string_view list_file)
    : reader_(folder, list_file) {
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
  for (; has_record_ && record_.page == page; has_record_ = next_record()) {
    Last& last = last_[std::string(record_.id)];
    if (last.load != load_count_) last = {load_count_, 0};
    last.number = std::max(last.number, record_.number);
  }
}

long long PageLastOccurrences::last_on_page(std::string_view id) const {
  auto found = last_.find(std::string(id));
  if (found == last_.end() || found->second.load != load_count_) return 0;
  return found->second.number;
}
