/*
 * Answers word counts per group from the caller's record count. It checks once per group whether
 * that group's by-page list file exists and caches the answer. It then writes one count file for
 * each group it has seen.
 */
#include "site/word_counts.h"

#include "files/line_file.h"
#include "worklists/work_names.h"

namespace {

std::string upper_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

long long GroupWordCounts::count(const std::string& group, long long records) {
  Group& counts = load(group);
  // The count is kept so that write_count_files can report the last one. A group without a list
  // counts 0.
  counts.last_count = counts.listed ? records : 0;
  return counts.last_count;
}

GroupWordCounts::Group& GroupWordCounts::load(const std::string& group) {
  auto found = groups_.find(group);
  // Later calls for a group reuse the cached answer and do not touch the folder.
  if (found != groups_.end()) return found->second;
  Group& counts = groups_[group];
  // The sorted list exists even where the one the count file names was never
  // written.
  auto host = folder_.resolve(by_page_list_name(std::string_view(group)));
  // A path that does not resolve, or that is not a file, leaves the group unlisted.
  counts.listed = host && folder_.is_file(*host);
  return counts;
}

void GroupWordCounts::write_count_files(ProgramFolder& folder) const {
  // Groups are visited in the map's string order.
  for (const auto& [group, counts] : groups_) {
    LineWriter out(folder, line_count_file_name(group));
    out.write("---------- " + upper_ascii(unsorted_by_page_list_name(group)) + ": " +
              std::to_string(counts.last_count));
  }
}
