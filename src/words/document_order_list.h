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

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "files/program_folder.h"
#include "words/list_check.h"

// The id of each lower-cased word and how many of its records have been
// numbered in document order. The ids are those the list sorted by word
// gives: "id" + the number of records of the words before it there, where
// the words stand in the order of their quoted fields.
class WordIds {
 public:
  struct Word {
    std::string id;
    long long records = 0;
    long long numbered = 0;
  };

  // Counts a record of the list sorted by word; before give_ids.
  void count(std::string_view lw);
  void give_ids();
  Word* find(std::string_view lw);
  // The id given to `lw`; nothing for a word never counted. Reads only, so
  // it may run while another thread numbers the records.
  const std::string* id_of(std::string_view lw) const;
  std::size_t size() const { return words_.size(); }

 private:
  std::unordered_map<std::string, Word> words_;
};

// Checks the ids of the list sorted by word, record by record, against
// those given from the counts.
class WordIdCheck {
 public:
  explicit WordIdCheck(const WordIds& ids) : ids_(ids) {}

  // A record of the list sorted by word: its lower-cased word and its id.
  void note(std::string_view lw, const std::string& id);
  // Whether every word had the id given to it, and every word counted came.
  bool agreed() const { return agreed_ && words_ == ids_.size(); }

 private:
  const WordIds& ids_;
  std::string last_lw_;
  std::size_t words_ = 0;
  bool agreed_ = true;
};

// Writes "wrd_05.txt" so. It is the sort's result when the check is that of
// the sort of "wrd_04.txt" and the ids agree with those of the list sorted by
// word. Counts the numbered records in `ids`, so each WordIds serves one call.
ListCheck write_document_order_list(ProgramFolder& folder, WordIds& ids);
