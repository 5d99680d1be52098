// Occurrence counts of words per page group, taken from the group word lists
// "wrd_11_" + group + ".txt" (read in their sorted form "wrd_12_" + group +
// ".txt"): the number of records whose id field is the word id. Each list is read once, on first
// need; memory grows with the distinct words of the groups asked for.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "files/program_folder.h"

class GroupWordCounts {
 public:
  explicit GroupWordCounts(const ProgramFolder& folder) : folder_(folder) {}

  // `group` is the group number as it stands in the list's file name; a
  // missing list counts 0 for every word.
  long long count(const std::string& group, std::string_view id);

  // Leaves "wrd_11_" + group + "_count.txt" for every group counted, holding
  // "---------- WRD_11_" + group + ".TXT: " + the last count taken for it.
  void write_count_files(ProgramFolder& folder) const;

 private:
  struct Group {
    std::unordered_map<std::string, long long> by_id;
    long long last_count = 0;
  };

  Group& load(const std::string& group);

  const ProgramFolder& folder_;
  std::map<std::string, Group> groups_;
};
