#include "site/word_counts.h"

#include <vector>

#include "files/line_file.h"
#include "files/quoted_record.h"
#include "site/record_field.h"

namespace {

constexpr std::size_t id_field = 4;

// The sorted list holds the same lines, and exists even where the unsorted
// one was never needed.
std::string list_name(const std::string& group) { return "wrd_11_" + group + ".txt"; }
std::string sorted_list_name(const std::string& group) { return "wrd_12_" + group + ".txt"; }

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
  LineReader reader(folder_, sorted_list_name(group));
  std::vector<std::string_view> fields;
  for (std::string line; reader.next(line);) {
    parse_record(line, fields);
    ++counts.by_id[std::string(record_field(fields, id_field))];
  }
  return counts;
}

void GroupWordCounts::write_count_files(ProgramFolder& folder) const {
  for (const auto& [group, counts] : groups_) {
    LineWriter out(folder, "wrd_11_" + group + "_count.txt");
    out.write("---------- " + upper_ascii(list_name(group)) + ": " +
              std::to_string(counts.last_count));
  }
}
