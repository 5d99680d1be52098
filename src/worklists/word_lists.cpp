/*
 * Names the list files inside the scratch folder, each page or group by its number (by_page(12)
 * gives "by_page_12.bin"), and looks up the pages of a group.
 */
#include "worklists/word_lists.h"

#include <string>

std::filesystem::path WordLists::by_page(std::uint32_t page) const {
  return files_.file("by_page_" + std::to_string(page) + ".bin");
}

std::filesystem::path WordLists::by_word(long long g) const {
  return files_.file("by_word_" + std::to_string(g) + ".bin");
}

std::filesystem::path WordLists::word_groups() const { return files_.file("word_groups.bin"); }

std::filesystem::path WordLists::search_line() const { return files_.file("search_line.htm"); }

std::filesystem::path WordLists::search_phrase() const { return files_.file("search_phrase.txt"); }

const std::vector<std::uint32_t>& WordLists::pages_of(int g) const {
  static const std::vector<std::uint32_t> none;
  // Groups count from 1; for 0, a negative number or a group past the end, this returns a shared
  // static empty list, so the returned reference stays valid.
  if (g < 1 || static_cast<std::size_t>(g) > groups.size()) return none;
  return groups[static_cast<std::size_t>(g) - 1];
}
