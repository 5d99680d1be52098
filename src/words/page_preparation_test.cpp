/*
 * Checks prepare_pages on a fixture folder: the listing it writes, the page number width chosen
 * from the page count, and each prepared page as the line preparation leaves it. The directory and
 * sort commands run through the fixture's shell against the files the test writes.
 */
#include "words/page_preparation.h"

#include <gtest/gtest.h>

#include "test_support/word_fixture.h"

namespace {

TEST(PagePreparationTest, NumbersAndPreparesThePages) {
  WordFixture f;
  f.write_lines("htm_in/f_promote.htm", {"<html>", "<br> PROMOTE"});
  f.write_lines("htm_in/Zeta.htm", {"<body>", "<pre>", "after the table", "</pre>"});
  f.write_lines("htm_in/alpha.htm",
                {"<HTML>", "<pre>", "   Hello\tworld", "", "</pre>", "<table border=1>"});
  f.write_lines("htm_in/a.htm.b.htm", {"x"});
  f.write_lines("htm_in/old_f_promote.htm", {"kept"});  // holds the name, is not the page
  f.write_lines("htm_in/q\"x>y.htm", {"no syntax"});
  ::Run run;
  run.page_pad = "0";
  prepare_pages(run, f.console, f.shell);

  // The promotional page leads and the rest follow the sorted listing, lower-cased, so Zeta.htm
  // comes last as zeta.htm. old_f_promote.htm stays in the listing because only the exact
  // promotional name is dropped.
  EXPECT_EQ(f.lines("dir_01.txt"),
            (std::vector<std::string>{"f_promote.htm", "a.htm.b.htm", "alpha.htm",
                                      "old_f_promote.htm", "q\"x>y.htm", "zeta.htm"}));
  // Six pages widen the pad from one digit to two.
  EXPECT_EQ(run.page_pad, "00");
  EXPECT_EQ(f.lines("page_04.htm"), (std::vector<std::string>{"kept"}));  // in the open table
  EXPECT_EQ(f.lines("page_05.htm"), (std::vector<std::string>{"no syntax"}));
  // No file is made from the part of q"x>y.htm after the ">", so the name was never acted on as a
  // redirection.
  EXPECT_FALSE(f.temp.exists("y_01.htm"));
  EXPECT_EQ(f.lines("page_01.htm"), (std::vector<std::string>{"<br><html>", "<br> PROMOTE"}));
  EXPECT_EQ(f.lines("page_02.htm"), (std::vector<std::string>{"<br>x"}));
  EXPECT_EQ(f.lines("page_03.htm"),
            (std::vector<std::string>{"<br><HTML>", "<br>&nbsp;&nbsp;&nbsp;   Hello world", "<br>",
                                      "<table border=1>"}));
  // The table left open on an earlier page goes on here.
  EXPECT_EQ(f.lines("page_06.htm"), (std::vector<std::string>{"<body>", "after the table"}));
  EXPECT_TRUE(f.temp.exists("a_01.htm"));
  EXPECT_TRUE(f.temp.exists("zeta_01.htm"));
  EXPECT_EQ(f.console.lines(), (std::vector<std::string>{""}));
}

TEST(PagePreparationTest, ElevenPagesTakeThreeDigits) {
  WordFixture f;
  f.write_lines("htm_in/f_promote.htm", {"<html>"});
  for (int i = 0; i < 10; ++i) f.write_lines("htm_in/t" + std::to_string(i) + ".htm", {"t"});
  ::Run run;
  prepare_pages(run, f.console, f.shell);
  EXPECT_EQ(run.page_pad, "000");
  EXPECT_EQ(f.lines("page_001.htm"), (std::vector<std::string>{"<br><html>"}));
  EXPECT_TRUE(f.temp.exists("page_011.htm"));
  EXPECT_FALSE(f.temp.exists("page_012.htm"));
}

}  // namespace
