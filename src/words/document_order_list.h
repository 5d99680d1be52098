// "wrd_05.txt", the sort of "wrd_04.txt" into document order, written
// straight from "wrd_01_01.txt", whose records (lw, page, line, word, pos,
// word) already stand in document order.
//
// A record's id and occurrence number n follow from the order of the list
// sorted by word: all records of one lower-cased word lw stand together
// there under one id, ordered by page and line, then by word and position,
// and n counts them from 1. So n is the number of records of lw on earlier
// lines (by page, then line) plus the record's rank among the records of lw
// on its own line (by word, then position). This holds while the lines of
// "wrd_01_01.txt" come one after the other in that page and line order,
// which is checked; the list written is then the sort's result when it holds
// as many lines as "wrd_04.txt", each in byte order after the one before.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "run/work_folder.h"

// The id of each lower-cased word, gathered while the ids are given, and
// how many of its records have been numbered in document order.
class WordIds {
 public:
  struct Word {
    std::string id;
    long long numbered = 0;
  };

  // Notes the id of a record of the list sorted by word.
  void add(std::string_view lw, const std::string& id);
  Word* find(std::string_view lw);

 private:
  std::unordered_map<std::string, Word> words_;
  std::string last_lw_;
};

// Called with each line written, its id and its occurrence number n.
using DocumentOrderLine =
    std::function<void(const std::string& line, std::string_view id, long long n)>;

// Writes "wrd_05.txt" so, handing each line written to `written` as well;
// true when it is the sort's result, which then needs no sort. `line_count`:
// the number of lines of "wrd_04.txt". Counts the numbered records in
// `ids`, so each WordIds serves one call.
bool write_document_order_list(WorkFolder& folder, WordIds& ids, long long line_count,
                               const DocumentOrderLine& written = {});
