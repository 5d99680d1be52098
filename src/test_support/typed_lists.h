// Typed word lists for tests, written from records that name their pages and
// words: each name is entered into the lists' catalog when it first comes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "worklists/word_list_records.h"
#include "worklists/word_lists.h"

// A record of a group's list by page; an empty next page stands for none.
struct NamedOccurrence {
  std::string page;
  std::uint32_t line = 0;
  std::uint32_t pos = 0;
  std::string word;
  std::string id;
  std::uint32_t number = 0;
  std::string next_page;
  std::uint32_t last_on_page = 0;
};

// A record of a group's list by word.
struct NamedPageRun {
  std::string word;
  std::string id;
  std::string page;
  std::uint32_t number = 0;
  std::uint32_t records = 0;
};

// A record of the run's words with their groups.
struct NamedWordGroup {
  std::string word;
  std::string id;
  std::uint32_t group = 0;
  std::uint32_t records = 0;
};

class TypedListWriter {
 public:
  // by_page writes one list per page, the pages' records following each
  // other, and counts the pages in as pages of the group.
  explicit TypedListWriter(WordLists& lists) : lists_(lists) { lists_.make_folder(); }

  void by_page(int group, const std::vector<NamedOccurrence>& records);
  void by_word(int group, const std::vector<NamedPageRun>& records);
  void word_groups(const std::vector<NamedWordGroup>& records);

 private:
  std::uint32_t page(const std::string& name);
  std::uint32_t word(const std::string& word, const std::string& id);

  WordLists& lists_;
  std::map<std::string, std::uint32_t> pages_;
  std::map<std::pair<std::string, std::string>, std::uint32_t> words_;
};
