// Occurrence counts of words per page group. A group's count of a word is the
// number of its records in the group word list "wrd_11_" + group + ".txt"
// (sorted as "wrd_12_" + group + ".txt"); the run-wide list by word id holds
// the same records, one run per word and group, so the caller counts that
// run and this class answers 0 where the group's list is missing.
#pragma once

#include <map>
#include <string>

#include "files/program_folder.h"

class GroupWordCounts {
 public:
  explicit GroupWordCounts(const ProgramFolder& folder) : folder_(folder) {}

  // `records` of a word counted in the run-wide list for `group`, the group
  // number as it stands in the list's file name: `records`, or 0 when the
  // group has no list.
  long long count(const std::string& group, long long records);

  // Leaves "wrd_11_" + group + "_count.txt" for every group counted, holding
  // "---------- WRD_11_" + group + ".TXT: " + the last count taken for it.
  void write_count_files(ProgramFolder& folder) const;

 private:
  struct Group {
    bool listed = false;
    long long last_count = 0;
  };

  Group& load(const std::string& group);

  const ProgramFolder& folder_;
  std::map<std::string, Group> groups_;
};
