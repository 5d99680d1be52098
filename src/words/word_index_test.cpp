#include "words/word_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Enough words to grow the table several times: every word keeps its number
// through the moves, and words that differ only in case, length or a prefix
// stay apart.
TEST(WordIndexTest, FindsEveryAddedWordAcrossGrowthAndNoOther) {
  std::vector<std::string> words;
  WordIndex index;
  for (int i = 0; i < 5000; ++i) {
    for (std::string word : {"w" + std::to_string(i), "W" + std::to_string(i)}) {
      index.add(word, static_cast<std::uint32_t>(words.size()));
      words.push_back(word);
    }
  }
  for (std::uint32_t n = 0; n < words.size(); ++n) {
    std::uint32_t found = 0;
    ASSERT_TRUE(index.find(words[n], words, found)) << words[n];
    EXPECT_EQ(found, n);
  }
  std::uint32_t found = 0;
  for (const char* absent : {"", "w", "w5000", "w12x", "x1"}) {
    EXPECT_FALSE(index.find(absent, words, found)) << absent;
  }
}

TEST(WordIndexTest, EmptyIndexFindsNothing) {
  std::uint32_t found = 0;
  EXPECT_FALSE(WordIndex().find("word", {}, found));
}
