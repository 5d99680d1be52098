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

#include "files/program_folder.h"
#include "words/list_check.h"

// Per list: whether it is what the sort makes of a list of `expected` lines.
std::vector<bool> lists_done(const std::vector<ListCheck>& checks,
                             const std::vector<long long>& expected);

// Each line written to "wrd_12_" + g, with its fields.
using ByPageLine = std::function<void(std::size_t group_index, const std::string& line,
                                      const std::vector<std::string_view>& fields)>;

// `groups`: the pages of each group. Every line that "wrd_12_" + g takes is
// handed to `by_page_line` as well. Returns the check of each group's list.
std::vector<ListCheck> write_by_page_group_lists(
    ProgramFolder& folder, const std::vector<std::vector<std::string>>& groups,
    const ByPageLine& by_page_line = {});

// The lists "wrd_14_" + g; reads "wrd_04.txt" alone, so it may run beside
// the steps that make the lists "wrd_11_" + g and "wrd_13_" + g.
std::vector<ListCheck> write_by_id_group_lists(ProgramFolder& folder,
                                               const std::vector<std::vector<std::string>>& groups);

// "wrd_16.txt", the sort of "wrd_15.txt" by bytes (word id, group, then
// document order), written from "wrd_04.txt" and the pages of each group. It
// is what the sort would give when it is the sort of as many lines as
// "wrd_15.txt" holds; else the caller must sort.
ListCheck write_sorted_occurrence_list(ProgramFolder& folder,
                                       const std::vector<std::vector<std::string>>& groups);
