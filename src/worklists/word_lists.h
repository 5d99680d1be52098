// The typed word lists the word phases leave for the rendering and the site
// pages: record files (files/record_file.h) in the work folder
// `list_folder_name`, which goes when the WordLists ends, and the catalog of
// the names their records number.
//
// Per page p that holds words: by_page(p), its occurrences in document order
// (PageOrderRecord). Per group g: by_word(g), its words by word id with their
// pages (PageRunRecord). For the run: word_groups(), every word by word id
// with its groups (WordGroupRecord). search_line() and search_phrase():
// the body and the phrase of a long text line of a search page, while the
// line is built.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "files/program_folder.h"
#include "files/scratch_folder.h"
#include "worklists/word_catalog.h"

inline constexpr const char* list_folder_name = "wrd_lists";

class WordLists {
 public:
  explicit WordLists(ProgramFolder& folder) : files_(folder, list_folder_name) {}

  WordCatalog catalog;
  // The pages of each group in document order, group g at g - 1.
  std::vector<std::vector<std::uint32_t>> groups;
  // The pages of group `g`; none for a group not listed.
  const std::vector<std::uint32_t>& pages_of(int g) const;

  // Makes the work folder; before the lists are written.
  void make_folder() { files_.make(); }
  std::filesystem::path by_page(std::uint32_t page) const;
  std::filesystem::path by_word(long long g) const;
  std::filesystem::path word_groups() const;
  std::filesystem::path search_line() const;
  std::filesystem::path search_phrase() const;

  ProgramFolder& folder() const { return files_.program_folder(); }

 private:
  ScratchFolder files_;
};
