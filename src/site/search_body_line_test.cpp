/*
 * Checks that a body line of over twice held_bytes is written whole, and that clear drops text
 * that was not yet written.
 */
#include "site/search_body_line.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support/program_folder_fixture.h"

TEST(SearchBodyLine, ALineOfAnyLengthIsWrittenWhole) {
  ProgramFolderFixture f;
  f.make_folder("wrd_lists");
  SearchBodyLine body(f.folder, f.path() / "wrd_lists" / "line.htm");
  std::string part(1000, 'x');
  std::string expected;
  for (int i = 0; body.held_bytes * 2 + 5000 > expected.size(); ++i) {
    part[0] = static_cast<char>('a' + i % 26);
    body.append(part);
    expected += part;
  }
  {
    LineWriter out(f.folder, "s_1.htm");
    body.write(out, "<br>");
    // Clearing after the write discards the spill file's state, so "short" is written from memory
    // alone.
    body.clear();
    body.append("left out");
    body.clear();
    body.append("short");
    body.write(out, "<br>");
  }
  EXPECT_TRUE(f.read("s_1.htm") == expected + "<br>\r\nshort<br>\r\n");
}
