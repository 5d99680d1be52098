#include "words/tokenizer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct CollectedWords : WordSink {
  void take(const Word& word) override { words.push_back(word); }
  std::vector<Word> words;
};

// One line's result: "-" when the line is skipped before the scan, else its
// words as "scan_position@start:word", blank-separated ("" for none).
std::string cut(Tokenizer& tokenizer, const std::string& line) {
  CollectedWords collected;
  if (!tokenizer.cut_line(line, collected)) return "-";
  const std::vector<Word>& words = collected.words;
  std::string shown;
  for (const Word& word : words) {
    if (!shown.empty()) shown += ' ';
    shown +=
        std::to_string(word.scan_position) + "@" + std::to_string(word.start) + ":" + word.text;
  }
  return shown;
}

// Pages of lines through one tokenizer; the results of every line in order.
std::vector<std::string> cut_pages(const std::vector<std::vector<std::string>>& pages) {
  Tokenizer tokenizer;
  std::vector<std::string> results;
  for (const auto& page : pages) {
    tokenizer.start_page();
    for (const auto& line : page) results.push_back(cut(tokenizer, line));
  }
  return results;
}

struct LineCase {
  const char* line;
  const char* expected;
};

TEST(TokenizerTest, CutsSingleLines) {
  const LineCase cases[] = {
      {"<br>Hello world, this is text.", "10@5:Hello 17@11:world, 22@18:this 30@26:text."},
      // No tag and no blank: the whole line.
      {"abc", "3@1:abc"},
      {"ab", ""},
      {"", ""},
      // Two bytes are dropped, three are kept; bytes count, not letters.
      {"<br>ab abc", "10@8:abc"},
      {"<br>\xC3\xA9 \xC3\xA9t\xC3\xA9", "12@8:\xC3\xA9t\xC3\xA9"},
      // Outer quotes go (the start moves right), inner ones become apostrophes.
      {"<br>\"quoted\" say\"s", "13@6:quoted 18@14:say's"},
      {"<br>\"\" \"ab\" \"abc", "16@14:abc"},
      // Punctuation and case stay with the word.
      {"<br>HELLO hello, Hello!", "10@5:HELLO 17@11:hello, 23@18:Hello!"},
      // Indentation entities are a word here; the word lists drop them.
      {"<br>&nbsp;&nbsp;  indented", "17@5:&nbsp;&nbsp; 26@19:indented"},
      // Text straight before the first tag of a line is never emitted.
      {"abc<b>def", "9@7:def"},
      {"abc <b>def", "4@1:abc 10@8:def"},
      // A link with one word stops the line at its closing tag; two words are cut.
      {"<a href=x>Word</a>", ""},
      {"<a href=x>Two words</a>", "14@11:Two 20@15:words"},
      {"<b>Two</b><i>one</i>", "7@4:Two 17@14:one"},
      // Blanks inside a tag do not separate.
      {"<br><i title=\"a b\">xyz</i> end", "23@20:xyz 30@28:end"},
      // Links to numbered targets above 2000 are skipped; 2000 is kept.
      {"<a href=\"#2001\">x</a>", "-"},
      {"<A HREF=\"#2000\">page two</a>", "21@17:page 25@22:two"},
      {"<a href =\"#3000\">x</a>", "-"},
      {"<a href=\"#+2.5e3x\">x</a>", "-"},
      {"<a href=\"#  3000\">x</a>", "-"},
      {"<a href=\"#2e9\">x</a>", "-"},
      {"<a href=\"#2e\">x</a>", ""},
      {"<a href=\"#-9000\">x</a>", ""},
      // "look_at:" before the link attribute skips the line; after it, or
      // without a link, it does not.
      {"look_at: <a href=\"x\">", "-"},
      {"<a href=\"x\">look_at: abc", "21@13:look_at: 24@22:abc"},
      {"look_at: here", "9@1:look_at: 13@10:here"},
      // Script and style blocks on one line are skipped whole; the script
      // test is case-sensitive, the style test is not.
      {"<script>x = 1;</script>", "-"},
      {"< script>x</ script>", "-"},
      {"<SCRIPT>var abc</SCRIPT>", "12@9:var 16@13:abc"},
      {"<STYLE>p {}</STYLE>", "-"},
      {"<p style=color>Red text</p>", "19@16:Red 24@20:text"},
      // A tag that stays open from the first byte to the end: nothing to scan.
      {"<div class=x", "-"},
  };
  for (const LineCase& c : cases) {
    Tokenizer tokenizer;
    EXPECT_EQ(cut(tokenizer, c.line), c.expected) << "line: " << c.line;
  }
}

TEST(TokenizerTest, ReadsNumbers) {
  const std::pair<const char*, double> cases[] = {
      {"2001\"", 2001}, {"  12", 12}, {"-3.5x", -3.5}, {"+4", 4},     {"1e3", 1000},
      {"1E+2", 100},    {"2e", 2},    {".5", 0.5},     {"5.", 5},     {"x1", 0},
      {"", 0},          {"-", 0},     {".", 0},        {"1e-999", 0}, {"1 2", 1},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(read_number(text), expected) << text;
  EXPECT_GT(read_number("9e999"), 1e300);
}

TEST(TokenizerTest, SkipsScriptAndStyleBlocksOverLines) {
  std::vector<std::string> results = cut_pages({{
      "lead <script type=x>",
      "var abc = 1;",
      "</script> tail text",
      "<br>after one",
      "<STYLE>",
      "p { color: red }",
      "  </style>",
      "<br>shown words",
  }});
  std::vector<std::string> expected = {"-", "-", "-", "10@5:after 13@11:one",
                                       "-", "-", "-", "10@5:shown 15@11:words"};
  EXPECT_EQ(results, expected);
}

TEST(TokenizerTest, ScriptStateEndsWithThePage) {
  std::vector<std::string> results = cut_pages({{"<script>", "var abc;"}, {"<br>visible"}});
  EXPECT_EQ(results, (std::vector<std::string>{"-", "-", "11@5:visible"}));
}

TEST(TokenizerTest, CarriesAnOpenTagOverLinesAndPages) {
  std::vector<std::string> results = cut_pages({
      {"<br>one <a", "href=x", "title=y>two words", "<br>end <b"},
      {"class=c", "x>yes abc"},
  });
  std::vector<std::string> expected = {"8@5:one", "-", "12@9:two 17@13:words",
                                       "8@5:end", "-", "6@3:yes 9@7:abc"};
  EXPECT_EQ(results, expected);
}

// A carried tag closed by the line's first byte leaves a span of one byte;
// no rule emits the text between it and the next blank.
TEST(TokenizerTest, LineClosingACarriedTagAtItsFirstByte) {
  std::vector<std::string> results = cut_pages({{"<br><b", ">abc def"}});
  EXPECT_EQ(results, (std::vector<std::string>{"", "8@6:def"}));
}

}  // namespace

// The word extraction takes a line's words as they come, without sorting
// them: each must start after the one before, whatever the line holds.
TEST(TokenizerTest, WordsComeInPositionOrder) {
  std::mt19937 random(7);
  const std::string bytes = "ab <>\"";
  Tokenizer tokenizer;
  for (int i = 0; i < 200000; ++i) {
    std::string line;
    for (std::size_t n = random() % 24; n > 0; --n) line += bytes[random() % bytes.size()];
    if (i % 1000 == 0) tokenizer.start_page();
    CollectedWords collected;
    tokenizer.cut_line(line, collected);
    for (std::size_t k = 1; k < collected.words.size(); ++k) {
      ASSERT_LT(collected.words[k - 1].start, collected.words[k].start) << line;
    }
  }
}
