#include "words/line_preparation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* dropped = "(dropped)";

// The prepared form of each line, through one preparer (table mode carries).
std::vector<std::string> prepare_all(const std::vector<std::string>& lines) {
  LinePreparer preparer;
  std::vector<std::string> results;
  std::string out;
  for (const auto& line : lines) results.push_back(preparer.prepare(line, out) ? out : dropped);
  return results;
}

TEST(LinePreparationTest, PreparesOrdinaryLines) {
  const std::pair<std::string, std::string> cases[] = {
      {"   Hello\tworld", "<br>&nbsp;&nbsp;&nbsp;   Hello world"},
      {"<body>", "<br><body>"},
      {"", "<br>"},
      {"     ", "<br>"},
      {"abc   ", "<br>abc"},
      // An indented line that already begins with "<br>" gets no second one;
      // the tag in capitals is not the same.
      {"  <br>x", "&nbsp;&nbsp;  <br>x"},
      {"<br>", "<br>"},
      {"<BR>x", "<br><BR>x"},
      // Bytes below 16 go; 16 and above (UTF-8 included) stay.
      {std::string("\x01"
                   "abc\x0f\x10\xC3\xA9",
                   8),
       "<br>abc\x10\xC3\xA9"},
      // A tab is a blank, but not one of the counted leading blanks.
      {"\t x", "<br>  x"},
      {"  \tx\t\ty", "<br>&nbsp;&nbsp;   x  y"},
      {"a\tb\t", "<br>a b "},
      // Only an exact "</pre>" or a line holding "<pre>" is dropped.
      {"</pre>", dropped},
      {"  </pre>  ", dropped},
      {"text <pre> more", dropped},
      {"<PRE>", "<br><PRE>"},
      {"x</pre>", "<br>x</pre>"},
  };
  for (const auto& [line, expected] : cases) {
    EXPECT_EQ(prepare_all({line}), std::vector<std::string>{expected}) << line;
  }
}

TEST(LinePreparationTest, KeepsTableLinesAsTheyAre) {
  std::vector<std::string> results = prepare_all({
      "<TABLE border=1>  ",
      "  <tr>\t<td>x</td>",
      "</table>",
      "after",
      "<table ></table>",
      "<table",
      "not a table",
  });
  std::vector<std::string> expected = {
      "<TABLE border=1>",     "  <tr>\t<td>x</td>", "<br></table>",    "<br>after",
      "<br><table ></table>", "<br><table",         "<br>not a table",
  };
  EXPECT_EQ(results, expected);
}

TEST(LinePreparationTest, TableModeCarriesIntoTheNextPage) {
  LinePreparer preparer;
  std::string out;
  preparer.prepare("<table width=1>", out);
  preparer.prepare(" next page  ", out);
  EXPECT_EQ(out, " next page");
}

}  // namespace
