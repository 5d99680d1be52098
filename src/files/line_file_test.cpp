/*
 * Checks line files in a temporary program folder: each line-end form, missing files, line ends
 * and parts at the edges of the 64 KiB buffers, multi-megabyte lines, CR LF output, and failures
 * that FailingFolder injects.
 */
#include "files/line_file.h"

#include <gtest/gtest.h>

#include "test_support/failing_folder.h"
#include "test_support/program_folder_fixture.h"

class LineFileTest : public ::testing::Test, public ProgramFolderFixture {};

TEST_F(LineFileTest, ReadsEveryLineEnd) {
  // In "a\r\rb" only an LF is skipped after a CR, so the second CR ends an empty line; a lone "\n"
  // is one empty line, and no bytes give no lines.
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
  for (auto& c : cases) {
    temp.write("f.txt", c.bytes);
    EXPECT_EQ(read_lines(folder, "f.txt"), c.lines) << c.bytes;
  }
}

TEST_F(LineFileTest, MissingFileHasNoLines) {
  EXPECT_TRUE(read_lines(folder, "missing.txt").empty());
  EXPECT_TRUE(read_lines(folder, "no_folder\\missing.txt").empty());
}

TEST_F(LineFileTest, LineEndSplitAcrossTheReadBuffer) {
  // 65535 x's and the CR fill the 65536-byte read buffer, so the LF comes with the next refill and
  // must be skipped there, not read as an empty line.
  std::string first((1 << 16) - 1, 'x');
  temp.write("big.txt", first + "\r\n" + "second\r\n");
  EXPECT_EQ(read_lines(folder, "big.txt"), (std::vector<std::string>{first, "second"}));
}

// A line of some megabytes is measured ahead and read again from its start:
// every line around it must come out whole, whatever ends it.
TEST_F(LineFileTest, LongLinesAreReadWhole) {
  std::string long_line;
  // About six million bytes, well past the 1 MiB size at which the reader measures the rest of a
  // line.
  for (int i = 0; long_line.size() < 6'000'000; ++i) long_line += std::to_string(i) + ' ';
  const std::string other = long_line.substr(0, 1'500'000);
  // Each line above 1 MiB ends differently: CR LF, a lone CR, LF, and none at the end of the file.
  temp.write("long.txt", "a\n" + long_line + "\r\n" + other + "\r" + long_line + "\n\nz\n" + other);
  LineReader reader(folder, "long.txt");
  std::vector<std::string> lines;
  std::size_t largest_capacity = 0;
  for (std::string line; reader.next(line);) {
    largest_capacity = std::max(largest_capacity, line.capacity());
    lines.push_back(line);
  }
  EXPECT_TRUE(lines ==
              (std::vector<std::string>{"a", long_line, other, long_line, "", "z", other}));
  // One reserve for the measured rest keeps the capacity under 1.25 times the line's size.
  EXPECT_LT(largest_capacity, long_line.size() * 5 / 4);  // sized once, not doubled
}

TEST_F(LineFileTest, WritesCrLfAndKeepsBytes) {
  {
    LineWriter writer(folder, "out.txt");
    writer.write(
        "\xC3\xBC"
        "ber");
    writer.write("");
  }
  {
    // The upper-case name reaches out.txt, because names are looked up in the folder's listing
    // regardless of ASCII case.
    LineWriter writer(folder, "OUT.TXT", LineWriter::Mode::append);
    writer.write("more");
  }
  EXPECT_EQ(temp.read("out.txt"),
            "\xC3\xBC"
            "ber\r\n\r\nmore\r\n");
}

// Parts that end just short of the write buffer, cross it, and outgrow it.
TEST_F(LineFileTest, WritesLinesOfAnySizeInOrder) {
  // 65533 a's and CR LF leave one byte of the 65536-byte write buffer free: "b" fills it, "cd"
  // forces a flush, and huge, three buffers long, is put to the file directly.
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

TEST_F(LineFileTest, WriterIntoMissingFolderSwallowsLines) {
  LineWriter writer(folder, "nowhere\\out.txt");
  writer.write("lost");
  writer.close();
  EXPECT_FALSE(writer.is_open());
  // Nothing is made, not even the missing folder.
  EXPECT_EQ(temp.tree(), std::vector<std::string>{});
}

TEST(LineWriterFailure, AFailedOpenWriteOrCloseIsReportedAndNotedForTheRun) {
  using Operation = FailingFolder::Operation;
  for (Operation operation : {Operation::open, Operation::write, Operation::close}) {
    TempFolder temp;
    FailingFolder folder(temp.path());
    folder.fail(operation, "out.txt");
    LineWriter writer(folder, "out.txt");
    writer.write("a line");
    writer.close();
    EXPECT_EQ(writer.result().kind(), FileResult::Kind::failed) << static_cast<int>(operation);
    ASSERT_TRUE(folder.failure().has_value());
    // Only the start, the action and the name, is checked; the reason after it is not.
    EXPECT_EQ(folder.failure()->rfind("Cannot write out.txt: ", 0), 0u) << *folder.failure();
  }
}

TEST(LineReaderFailure, AFileThatCannotBeReadIsNotedForTheRun) {
  TempFolder temp;
  temp.write("in.txt", "a line\r\n");
  FailingFolder folder(temp.path());
  folder.fail(FailingFolder::Operation::read, "in.txt");
  EXPECT_EQ(read_lines(folder, "in.txt"), std::vector<std::string>{});
  EXPECT_EQ(folder.failure(), "Cannot read in.txt: No space left on device");
  // A missing file is not a failure: it reads as no lines.
  EXPECT_EQ(read_lines(folder, "missing.txt"), std::vector<std::string>{});
}
