/*
 * Checks matches_wildcard against a table of pattern, name and expected result. The table covers
 * case, the "." and ".*" endings, stars that must backtrack, and '?' over a two-byte UTF-8 letter.
 * It also checks that has_wildcards notices only '*' and '?'.
 */
#include "shell/wildcard.h"

#include <gtest/gtest.h>

TEST(Wildcard, MatchesLikeTheWindowsInterpreter) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.txt", "Report 2024.txt", true},
      {"*.txt", "a.TXT", true},
      {"*.txt", "a.txt.bak", false},
      {"*.TXT", "notes.txt.bak.txt", true},
      {"*.", "htm_in", true},
      {"*.", "dir_01.txt", false},
      {"*.", "wrd_24", true},
      {"*.*", "htm_in", true},
      {"*.*", "f_01.txt", true},
      {"*", ".hidden", true},
      {"*.htm*", "page_01.htm", true},
      {"*.htm*", "x.html", true},
      {"*.htm*", "x.txt", false},
      {"page_*.htm", "PAGE_07.HTM", true},
      {"page_*.htm", "f_promote.htm", false},
      {"check_*.txt", "check_01.txt", true},
      {"wrd_24*.txt", "wrd_24_id00000001.txt", true},
      {"wrd_24*.txt", "wrd_24", false},
      {"a?c.txt", "abc.txt", true},
      {"a?c.txt", "ac.txt", false},
      {"?.txt", "\xC3\xBC.txt", true},  // one UTF-8 letter is one character
      {"\xC3\x9C*",
       "\xC3\x9C"
       "ber.txt",
       true},
      {"*b*b*", "abcab", true},
      {"*b*b*", "abca", false},
      {"a.*", "a", true},
      {"x.txt", "x.txt", true},
  };
  for (const auto& c : cases) {
    // The pattern and the name are streamed into the message so that a failing row identifies
    // itself.
    EXPECT_EQ(matches_wildcard(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

TEST(Wildcard, RecognisesPatterns) {
  EXPECT_TRUE(has_wildcards("*.txt"));
  EXPECT_TRUE(has_wildcards("a?"));
  // A backslash and a space are ordinary characters, not wildcards.
  EXPECT_FALSE(has_wildcards("txt_wrk\\a b.txt"));
}
