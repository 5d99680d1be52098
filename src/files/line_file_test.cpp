#include "files/line_file.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"

TEST(LineFile, ReadsEveryLineEnd) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"last without end", {"last without end"}},
      {"\n", {""}},
      {"", {}},
      {"a\r\rb", {"a", "", "b"}},
  };
  TempFolder temp;
  ProgramFolder folder(temp.path());
  for (auto& c : cases) {
    temp.write("f.txt", c.bytes);
    EXPECT_EQ(read_lines(folder, "f.txt"), c.lines) << c.bytes;
  }
}

TEST(LineFile, MissingFileHasNoLines) {
  TempFolder temp;
  ProgramFolder folder(temp.path());
  EXPECT_TRUE(read_lines(folder, "missing.txt").empty());
  EXPECT_TRUE(read_lines(folder, "no_folder\\missing.txt").empty());
}

TEST(LineFile, LineEndSplitAcrossTheReadBuffer) {
  TempFolder temp;
  ProgramFolder folder(temp.path());
  std::string first((1 << 16) - 1, 'x');
  temp.write("big.txt", first + "\r\n" + "second\r\n");
  EXPECT_EQ(read_lines(folder, "big.txt"), (std::vector<std::string>{first, "second"}));
}

TEST(LineFile, WritesCrLfAndKeepsBytes) {
  TempFolder temp;
  ProgramFolder folder(temp.path());
  {
    LineWriter writer(folder, "out.txt");
    writer.write(
        "\xC3\xBC"
        "ber");
    writer.write("");
  }
  {
    LineWriter writer(folder, "OUT.TXT", LineWriter::Mode::append);
    writer.write("more");
  }
  EXPECT_EQ(temp.read("out.txt"),
            "\xC3\xBC"
            "ber\r\n\r\nmore\r\n");
}

// Parts that end just short of the write buffer, cross it, and outgrow it.
TEST(LineFile, WritesLinesOfAnySizeInOrder) {
  TempFolder temp;
  ProgramFolder folder(temp.path());
  const std::string almost((1 << 16) - 3, 'a');
  const std::string huge(3 << 16, 'h');
  {
    LineWriter writer(folder, "out.txt");
    writer.write(almost);
    writer.write_parts({"b", "", "cd"});
    writer.write(huge);
    writer.write_raw("tail");
  }
  EXPECT_EQ(temp.read("out.txt"), almost + "\r\nbcd\r\n" + huge + "\r\ntail");
}

TEST(LineFile, WriterIntoMissingFolderSwallowsLines) {
  TempFolder temp;
  ProgramFolder folder(temp.path());
  LineWriter writer(folder, "nowhere\\out.txt");
  writer.write("lost");
  writer.close();
  EXPECT_FALSE(writer.is_open());
  EXPECT_EQ(temp.tree(), std::vector<std::string>{});
}
