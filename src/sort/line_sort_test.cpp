/*
 * Checks the two line orders on rows of a smaller and a larger line, then sorts small files with
 * tiny chunk sizes and merge widths, so that cutting, intermediate passes and the final merge all
 * run on a handful of lines. Each test writes an input, calls sort_line_file and compares the
 * output bytes, often with the report and the folder listing. first_byte_order makes lines with
 * the same first byte tie, so the order of their suffixes shows whether the sort stayed stable.
 * Blocking a file name stops the sort at a chosen point.
 */
#include "sort/line_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "files/text.h"
#include "sort/line_merge.h"
#include "test_support/program_folder_fixture.h"

namespace {

// Run files are named run_1.tmp, run_2.tmp and so on, which lets the tests look for them in the
// folder listing.
LineSortPlan small_plan(std::size_t chunk, std::size_t width, bool keep = false) {
  LineSortPlan plan;
  plan.chunk_size = chunk;
  plan.file_max = width;
  plan.chunk_name = [](std::size_t n) { return "run_" + std::to_string(n) + ".tmp"; };
  plan.keep_chunk_files = keep;
  return plan;
}

// Lines "n", for n = count, count - 1, ..., 1, each ended by LF.
std::string descending_lines(int count) {
  // Descending input, so every chunk of more than one line must be reordered before it is written.
  std::string bytes;
  for (int n = count; n > 0; --n) bytes += std::to_string(n) + "\n";
  return bytes;
}

// Compares the first byte only, so lines with the same first byte tie.
bool first_byte_order(std::string_view a, std::string_view b) {
  // substr(0, 1) of an empty line is empty, so an empty line orders before every other line.
  return a.substr(0, 1) < b.substr(0, 1);
}

class LineSort : public ::testing::Test, public ProgramFolderFixture {};

}  // namespace

TEST(LineOrder, ByteOrderComparesUnsignedBytes) {
  // Each row: smaller, larger.
  std::pair<std::string, std::string> rows[] = {
      {"Zebra", "apple"},  // upper case before lower case
      {"abc", "abcd"},     // a prefix comes first
      {"", "\x01"},        // the empty line comes first
      {"a~", "a\xC8"},     // byte 200 after every ASCII byte
      {"a\xC8", "b"},      // the first differing byte decides
      {"a\x7F"
       "zzz",
       "a\x80"},  // bytes above 127 are not negative
  };
  // Both directions are checked for each row, so an order that called two different lines smaller
  // than each other would fail.
  for (const auto& [small, large] : rows) {
    EXPECT_TRUE(byte_order(small, large)) << small << " < " << large;
    EXPECT_FALSE(byte_order(large, small)) << small << " < " << large;
  }
  EXPECT_FALSE(byte_order("same", "same"));
}

// The row with '_' (0x5F) holds only if 'B' (0x42) is folded to 'b' (0x62), since '_' lies between
// them.
TEST(LineOrder, ShellOrderFoldsAsciiCaseThenBreaksTiesByBytes) {
  std::pair<std::string, std::string> rows[] = {
      {"apple", "Banana"},  // letters compare without case
      {"ABC", "abc"},       // equal without case: raw bytes decide
      {"a_", "aB"},         // '_' before 'b' once 'B' is folded
      {"abc", "ABCD"},      // a prefix comes first
      {"z", "\xC3\xA4"},    // no folding beyond ASCII
  };
  for (const auto& [small, large] : rows) {
    EXPECT_TRUE(case_folded_order(small, large)) << small << " < " << large;
    EXPECT_FALSE(case_folded_order(large, small)) << small << " < " << large;
  }
}

TEST_F(LineSort, SortsEveryKindOfInput) {
  struct Case {
    const char* what;
    std::string input;
    std::string output;
  } cases[] = {
      {"empty input", "", ""},
      {"one line without end", "x", "x\r\n"},
      {"mixed line ends, last without end", "c\r\nb\ra\nd", "a\r\nb\r\nc\r\nd\r\n"},
      {"duplicates adjacent", "b\na\nb\na\nb\n", "a\r\na\r\nb\r\nb\r\nb\r\n"},
      {"empty lines first", "b\n\na\n\n", "\r\n\r\na\r\nb\r\n"},
      {"byte order", "a\nZ\n\xC8\nab\n~\n", "Z\r\na\r\nab\r\n~\r\n\xC8\r\n"},
  };
  // Chunks of 2 and width 2 send any input of three or more lines through merges; CR, LF and CR LF
  // each end a line, and a last line without an end still counts.
  for (const auto& c : cases) {
    temp.write("in.txt", c.input);
    LineSortReport report = sort_line_file(folder, "in.txt", "out.txt", small_plan(2, 2));
    EXPECT_EQ(temp.read("out.txt"), c.output) << c.what;
    EXPECT_EQ(temp.read("in.txt"), c.input) << c.what;
    EXPECT_TRUE(report.unwritable_file.empty()) << c.what;
  }
}

TEST_F(LineSort, MergeChecksTheOrderOfTheLinesItWrites) {
  struct Case {
    std::string bytes;
    bool in_order;
  } cases[] = {
      {"", true},
      {"a\r\na\r\nb\r\n", true},
      {"\r\nZ\r\na\r\n\xC8\r\n", true},
      {"b\r\na\r\n", false},
      {"a\r\n\xC8\r\nb\r\n", false},
      {"ab\r\na\r\n", false},
      {"a\r\nb\r\n\r\n", false},
  };
  for (const auto& c : cases) {
    temp.write("run.txt", c.bytes);
    // in_order starts at the opposite of the expected value, so the test passes only if the merge
    // writes it; the last row fails because the empty line after b is smaller.
    bool in_order = !c.in_order;
    ASSERT_TRUE(merge_line_files(folder, {"run.txt"}, "out.txt", byte_order, &in_order));
    EXPECT_EQ(in_order, c.in_order) << c.bytes;
  }
}

TEST_F(LineSort, MissingInputGivesEmptyOutput) {
  temp.write("out.txt", "old\r\n");
  // No lines means no runs, so the final merge gets an empty run list: the output is opened and
  // emptied, and no pass is counted.
  LineSortReport report = sort_line_file(folder, "missing.txt", "out.txt", small_plan(2, 2));
  EXPECT_TRUE(temp.exists("out.txt"));
  EXPECT_EQ(temp.read("out.txt"), "");
  EXPECT_EQ(report.chunk_count, 0u);
  EXPECT_EQ(report.merge_passes, 0u);
}

TEST_F(LineSort, EqualLinesKeepInputOrderThroughEveryPass) {
  std::string input = "b1\na1\nb2\nc1\na2\nb3\na3\nc2\nb4\na4\nc3\n";
  temp.write("in.txt", input);
  LineSortPlan plan = small_plan(2, 2);
  plan.order = first_byte_order;
  // a1 to a4 tie under first_byte_order, so only stable cutting and merging keeps their numbers
  // ascending.
  LineSortReport report = sort_line_file(folder, "in.txt", "out.txt", plan);
  EXPECT_EQ(report.merge_passes, 3u);  // 6 runs -> 3 -> 2 -> 1
  EXPECT_EQ(temp.read("out.txt"),
            "a1\r\na2\r\na3\r\na4\r\nb1\r\nb2\r\nb3\r\nb4\r\nc1\r\nc2\r\nc3\r\n");
}

TEST_F(LineSort, ShellOrderCollation) {
  temp.write("in.txt", "beta\nAlpha\nalpha\nBETA\n_x\n");
  LineSortPlan plan = small_plan(2, 2);
  plan.order = case_folded_order;
  sort_line_file(folder, "in.txt", "out.txt", plan);
  // Alpha precedes alpha and BETA precedes beta: lines equal once folded fall back to raw bytes,
  // where upper case is smaller.
  EXPECT_EQ(temp.read("out.txt"), "_x\r\nAlpha\r\nalpha\r\nBETA\r\nbeta\r\n");
}

// For 7 lines there are 4 runs; runs_to_merge_away(4, 3) is 1, so the first pass merges runs 1 and
// 2 only, leaving 3 for the final pass. For 19 lines, 10 runs become 9, then 3, then the output: 3
// passes.
TEST_F(LineSort, PassesGrowWithTheLogarithmOfTheRunCount) {
  // Chunks of 2 lines, merges of at most 3 runs.
  struct Case {
    int lines;
    std::size_t chunks;
    std::size_t passes;
    std::size_t last_width;
  } cases[] = {
      {1, 1, 1, 1},  {2, 1, 1, 1},   {3, 2, 1, 2},   {6, 3, 1, 3},   {7, 4, 2, 3},
      {18, 9, 2, 3}, {19, 10, 3, 3}, {54, 27, 3, 3}, {55, 28, 4, 3},
  };
  for (const auto& c : cases) {
    std::string input = descending_lines(c.lines);
    temp.write("in.txt", input);
    LineSortReport report = sort_line_file(folder, "in.txt", "out.txt", small_plan(2, 3));
    EXPECT_EQ(report.line_count, static_cast<std::size_t>(c.lines));
    EXPECT_EQ(report.chunk_count, c.chunks) << c.lines;
    EXPECT_EQ(report.merge_passes, c.passes) << c.lines;
    EXPECT_EQ(report.last_pass_width, c.last_width) << c.lines;
    std::vector<std::string> expected;
    for (int n = 1; n <= c.lines; ++n) expected.push_back(std::to_string(n));
    // The expected order is the byte order of decimal strings, so "10" comes before "2".
    std::sort(expected.begin(), expected.end());
    std::string bytes;
    for (const auto& line : expected) bytes += line + "\r\n";
    EXPECT_EQ(temp.read("out.txt"), bytes) << c.lines;
  }
  // Without keep_chunk_files no run file is left after any case.
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{"in.txt", "out.txt"}));
}

TEST_F(LineSort, KeepsTheRunsOfTheLastPassOnly) {
  // Runs 1 to 4; the first pass merges only runs 1 and 2 into run 5, so that
  // the last pass merges three runs.
  temp.write("in.txt", descending_lines(7));
  sort_line_file(folder, "in.txt", "out.txt", small_plan(2, 3, true));
  EXPECT_EQ(temp.tree(),
            (std::vector<std::string>{"in.txt", "out.txt", "run_3.tmp", "run_4.tmp", "run_5.tmp"}));
  // Chunks are cut as 7,6 | 5,4 | 3,2 | 1 and each is sorted, so run 3 holds 2 and 3, and run 4
  // holds 1 alone.
  EXPECT_EQ(temp.read("run_3.tmp"), "2\r\n3\r\n");
  EXPECT_EQ(temp.read("run_4.tmp"), "1\r\n");
  EXPECT_EQ(temp.read("run_5.tmp"), "4\r\n5\r\n6\r\n7\r\n");
}

TEST_F(LineSort, OutputMayBeTheInput) {
  temp.write("in.txt", descending_lines(9));
  // IN.TXT differs from in.txt only in case, and the listing shows one file, so both names reach
  // it; the whole input is cut into runs before the output is opened.
  sort_line_file(folder, "in.txt", "IN.TXT", small_plan(2, 2));
  EXPECT_EQ(temp.read("in.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  EXPECT_EQ(temp.tree(), std::vector<std::string>{"in.txt"});
}

TEST_F(LineSort, OutputIsReplacedEntirely) {
  temp.write("in.txt", "b\na\n");
  temp.write("out.txt", "a much longer earlier content\r\nthat must go\r\n");
  // A longer earlier output must leave no tail behind the shorter result.
  sort_line_file(folder, "in.txt", "out.txt", small_plan(2, 2));
  EXPECT_EQ(temp.read("out.txt"), "a\r\nb\r\n");
}

TEST_F(LineSort, StopsWhereAFileCannotBeWritten) {
  struct Case {
    const char* blocked;
    std::size_t last_width;
  } cases[] = {{"run_2.tmp", 0}, {"run_4.tmp", 2}, {"out.txt", 2}};
  for (const auto& c : cases) {
    ProgramFolderFixture scratch;
    scratch.write("in.txt", descending_lines(5));  // runs 1-3; 1-2 merge into 4
    // The blocked name is taken by a folder, so the sort cannot open a file of that name for
    // writing.
    scratch.make_folder(c.blocked);
    LineSortReport report = sort_line_file(scratch.folder, "in.txt", "out.txt", small_plan(2, 2));
    EXPECT_EQ(report.unwritable_file, c.blocked);
    EXPECT_EQ(report.last_pass_width, c.last_width) << c.blocked;
    EXPECT_EQ(scratch.read("in.txt"), descending_lines(5)) << c.blocked;
    EXPECT_FALSE(scratch.exists("run_1.tmp")) << c.blocked;
    // Only in.txt and the blocked entry remain: the run files named at the failure are removed
    // too.
    EXPECT_EQ(scratch.tree().size(), 2u) << c.blocked;
  }
}

TEST_F(LineSort, StableForEveryChunkSizeAndWidth) {
  // Fixed seed, so the same 30 inputs every time: 0 to 199 lines, chunk sizes 1 to 9, widths 2 to
  // 6.
  std::mt19937 random(7);
  for (int round = 0; round < 30; ++round) {
    std::vector<std::string> lines;
    std::size_t count = random() % 200;
    for (std::size_t n = 0; n < count; ++n) {
      // One of three letters plus the input index, so ties under first_byte_order are frequent and
      // their order is visible.
      lines.push_back(std::string(1, "abc"[random() % 3]) + std::to_string(n));
    }
    std::string input;
    for (const auto& line : lines) input += line + "\n";
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
      return first_byte_order(a, b);
    });
    std::string expected;
    for (const auto& line : lines) expected += line + "\r\n";
    LineSortPlan plan = small_plan(1 + random() % 9, 2 + random() % 5);
    plan.order = first_byte_order;
    temp.write("in.txt", input);
    sort_line_file(folder, "in.txt", "out.txt", plan);
    EXPECT_EQ(temp.read("out.txt"), expected)
        << count << " lines, chunks of " << plan.chunk_size << ", width " << plan.file_max;
  }
}
