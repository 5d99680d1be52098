/*
 * Tests search_phrase on generated lines "w01 w02 ...", whose short_length is taken just before
 * the last word is appended. The tests cover the whole-phrase case, the shape of random picks, how
 * draws are taken from a shared generator, and whether the stream form gives the same result as
 * the held form.
 */
#include "site/search_phrase.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// "w01 w02 ... wNN " with the length before the last word.
struct Line {
  std::string phrase;
  std::size_t short_length = 0;
};

Line line_of(int words) {
  Line line;
  for (int i = 1; i <= words; ++i) {
    line.short_length = line.phrase.size();
    // Numbers below 10 get a leading zero: 3 gives "w03" and 12 gives "w12".
    line.phrase += (i < 10 ? "w0" : "w") + std::to_string(i) + " ";
  }
  return line;
}

std::vector<std::string> words_of(const std::string& phrase) {
  std::istringstream in(phrase);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

// Other tests depend on these first draws from state 0, such as 0.88 and 0.43 in the repeated-pick
// case.
TEST(SplitMix64, StartsFromStateZero) {
  SplitMix64 random;
  EXPECT_DOUBLE_EQ(random.next_unit(), 0.8833108082136426);
  EXPECT_DOUBLE_EQ(random.next_unit(), 0.43152799704850997);
  EXPECT_DOUBLE_EQ(random.next_unit(), 0.026433771592597743);
}

TEST(SearchPhrase, LineOfAtMost28WordsKeepsThePhraseAndDrawsNothing) {
  SplitMix64 random;
  Line line = line_of(28);
  EXPECT_EQ(search_phrase(line.phrase, 28, line.short_length, random), line.phrase);
  SplitMix64 fresh;
  // The generator still gives its first value, which shows that no draw was taken.
  EXPECT_EQ(random.next_unit(), fresh.next_unit());
}

TEST(SearchPhrase, LongLinePicksDistinctBlankLedWordsButNeverTheFirst) {
  SplitMix64 random;
  for (int words : {29, 60, 200}) {
    Line line = line_of(words);
    std::string selected = search_phrase(line.phrase, words, line.short_length, random);
    ASSERT_FALSE(selected.empty()) << words;
    EXPECT_EQ(selected.front(), ' ') << words;
    // Each pick is a blank followed by a word, so the result starts with a blank and never ends
    // with one.
    EXPECT_NE(selected.back(), ' ') << words;
    std::vector<std::string> picked = words_of(selected);
    EXPECT_LE(picked.size(), 28u);
    EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), picked.size());
    for (const auto& word : picked) {
      // Picks begin at a blank, so the first word, which has no blank before it, can never be
      // picked.
      EXPECT_NE(word, "w01") << words;
      EXPECT_TRUE(line.phrase.find(word + " ") != std::string::npos) << word;
    }
  }
}

TEST(SearchPhrase, EachLongLineUsesTheNext28DrawsOfTheSharedGenerator) {
  Line line = line_of(40);
  SplitMix64 first_run, second_run;
  std::string a1 = search_phrase(line.phrase, 40, line.short_length, first_run);
  std::string a2 = search_phrase(line.phrase, 40, line.short_length, first_run);
  EXPECT_EQ(search_phrase(line.phrase, 40, line.short_length, second_run), a1);
  EXPECT_EQ(search_phrase(line.phrase, 40, line.short_length, second_run), a2);
  // Two generators kept in step give equal results, so the output depends only on the draws. a1
  // and a2 differ because the second call uses draws 29 to 56.
  EXPECT_NE(a1, a2);
}

TEST(SearchPhrase, RepeatedPickStaysInItsEarlierSlotOnly) {
  // Every draw picks " b" (position below 3) or " c"; the first draw (0.88)
  // picks " c", the second (0.43) " b", and the other 26 repeat them.
  SplitMix64 random;
  EXPECT_EQ(search_phrase("a b c ", 29, 4, random), " c b");
}

TEST(SearchPhrase, APhraseReadFromAStreamGivesTheSameDraws) {
  // Lines of 3 and 28 words take the whole-phrase path. 5000 words make a phrase longer than one
  // 4096-byte block, so find_blank has to search across blocks.
  for (int words : {3, 28, 29, 300, 5000}) {
    Line line = line_of(words);
    std::istringstream in(line.phrase);
    SplitMix64 held_random;
    SplitMix64 streamed_random;
    const std::size_t count = static_cast<std::size_t>(words);
    EXPECT_EQ(search_phrase(in, line.phrase.size(), count, line.short_length, streamed_random),
              search_phrase(line.phrase, count, line.short_length, held_random))
        << words;
  }
}
