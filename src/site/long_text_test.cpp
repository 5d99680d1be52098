/*
 * Checks that a LongText grown past held_bytes spills to its work file yet is written out, or read
 * back, whole. It also checks that clear starts an empty text in memory again.
 */
#include "site/long_text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "test_support/program_folder_fixture.h"

namespace {

// Appends parts of 1000 bytes to `text` until it holds more than `size`
// bytes; returns what it holds.
std::string fill(LongText& text, std::size_t size) {
  std::string part(1000, 'x');
  std::string whole;
  // The first byte of each part varies, so blocks that came back in the wrong order would not
  // compare equal.
  for (int i = 0; whole.size() <= size; ++i) {
    part[0] = static_cast<char>('a' + i % 26);
    text.append(part);
    whole += part;
  }
  return whole;
}

}  // namespace

TEST(LongText, ALineOfAnyLengthIsWrittenWhole) {
  ProgramFolderFixture f;
  f.make_folder("wrd_lists");
  LongText text(f.folder, f.path() / "wrd_lists" / "line.htm");
  // More than twice held_bytes is appended, so the work file takes two spills and a tail stays in
  // memory.
  std::string expected = fill(text, LongText::held_bytes * 2 + 5000);
  EXPECT_TRUE(text.spilled());
  EXPECT_EQ(text.size(), expected.size());
  {
    LineWriter out(f.folder, "s_1.htm");
    text.write_line(out, "<br>");
    // "left out" is cleared before any write, so it must not appear in the page.
    text.clear();
    text.append("left out");
    text.clear();
    text.append("short");
    EXPECT_FALSE(text.spilled());
    text.write_line(out, "<br>");
  }
  EXPECT_TRUE(f.read("s_1.htm") == expected + "<br>\r\nshort<br>\r\n");
}

TEST(LongText, ASpilledTextReadsBackWhole) {
  ProgramFolderFixture f;
  f.make_folder("wrd_lists");
  LongText text(f.folder, f.path() / "wrd_lists" / "phrase.txt");
  // Just over held_bytes forces one spill. "end" then stays held until open appends it to the
  // file.
  std::string expected = fill(text, LongText::held_bytes + 10);
  text.append("end");
  ASSERT_TRUE(text.spilled());
  std::ifstream in;
  text.open(in);
  std::string read(std::istreambuf_iterator<char>(in), {});
  EXPECT_TRUE(read == expected + "end");
}
