// The sorted group lists "wrd_12_" + g (document order) and "wrd_14_" + g
// (word id, then document order) and the sorted run-wide list "wrd_16.txt",
// written straight from run-wide lists that hold the same records in that
// order or nearly so: "wrd_06.txt" is in document order, and "wrd_04.txt" is
// in word-id order with a line's occurrences of one word ordered by the word
// before the position.
//
// A list written so equals what the sort makes of "wrd_11_" + g (or
// "wrd_13_" + g, or "wrd_15.txt") only if it holds as many lines and every
// line follows its predecessor in the sort's order: lines that compare equal
// are identical, so the sorted order of a set of lines is unique. Each list
// is checked so while it is written; the caller sorts where a list failed
// the check.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "run/work_folder.h"

struct GroupListChecks {
  // Per group (index g - 1): whether "wrd_12_" + g and "wrd_14_" + g are done.
  std::vector<bool> by_page_done;
  std::vector<bool> by_id_done;
};

// Each line written to "wrd_12_" + g, with its fields.
using ByPageLine = std::function<void(std::size_t group_index, const std::string& line,
                                      const std::vector<std::string_view>& fields)>;

// `groups`: the pages of each group; `line_counts`: the number of lines of
// "wrd_11_" + g (equal to that of "wrd_13_" + g) for each group. Every line
// that "wrd_12_" + g takes is handed to `by_page_line` as well.
GroupListChecks write_sorted_group_lists(WorkFolder& folder,
                                         const std::vector<std::vector<std::string>>& groups,
                                         const std::vector<long long>& line_counts,
                                         const ByPageLine& by_page_line = {});

// "wrd_16.txt", the sort of "wrd_15.txt" by bytes (word id, group, then
// document order), written from "wrd_04.txt" and the group files of
// `group_count` groups; true when it holds what the sort would give (as many
// lines as "wrd_15.txt", each in order), else the caller must sort.
bool write_sorted_occurrence_list(WorkFolder& folder, int group_count);
