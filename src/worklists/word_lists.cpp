#include "worklists/word_lists.h"

#include <string>

std::filesystem::path WordLists::by_page(long long g) const {
  return files_.file("by_page_" + std::to_string(g) + ".bin");
}

std::filesystem::path WordLists::by_word(long long g) const {
  return files_.file("by_word_" + std::to_string(g) + ".bin");
}

std::filesystem::path WordLists::word_groups() const { return files_.file("word_groups.bin"); }
