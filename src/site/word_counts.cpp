#include "site/word_counts.h"

#include <vector>

#include "files/line_file.h"
#include "worklists/word_list_records.h"
#include "worklists/work_names.h"

namespace {

std::string upper_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

long long GroupWordCounts::count(const std::string& group, std::string_view id) {
  Group& counts = load(group);
  auto it = counts.by_id.find(std::string(id));
  counts.last_count = it == counts.by_id.end() ? 0 : it->second;
  return counts.last_count;
}

GroupWordCounts::Group& GroupWordCounts::load(const std::string& group) {
  auto found = groups_.find(group);
  if (found != groups_.end()) return found->second;
  Group& counts = groups_[group];
  // The sorted list holds the same lines as the one the count file names,
  // and exists even where that one was never written.
  LineReader reader(folder_, by_page_list_name(std::string_view(group)));
  std::vector<std::string_view> fields;
  for (std::string line; reader.next(line);) {
    ++counts.by_id[std::string(read_page_order_record(line, fields).id)];
  }
  return counts;
}

void GroupWordCounts::write_count_files(ProgramFolder& folder) const {
  for (const auto& [group, counts] : groups_) {
    LineWriter out(folder, line_count_file_name(group));
    out.write("---------- " + upper_ascii(unsorted_by_page_list_name(group)) + ": " +
              std::to_string(counts.last_count));
  }
}
