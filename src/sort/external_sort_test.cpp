/*
 * Tests external_sort in a temporary program folder. It covers byte order and line ends, and how
 * many chunk files the plan leaves around chunk_size and around chunk_size times file_max. It also
 * covers the removal of stale chunks, the notice for an unwritable merge target, and agreement
 * with the system sort in the C locale on random input.
 */
#include "sort/external_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "sort/sort_plan.h"
#include "test_support/program_folder_fixture.h"

namespace {

// `count` distinct lines in no particular order, each ended by LF.
std::string shuffled_lines(std::size_t count) {
  std::string bytes;
  for (std::size_t n = 0; n < count; ++n) {
    bytes += "line " + std::to_string((n * 7919) % count) + "\n";
  }
  return bytes;
}

// The lines of `bytes` (each ended by LF) sorted by bytes and ended by CR LF.
std::string sorted_crlf(const std::string& bytes) {
  // Builds the expected output: the lines are split on LF, sorted with std::sort, and each is
  // ended with CR LF, as external_sort writes them.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(bytes.substr(start, end - start));
  }
  std::sort(lines.begin(), lines.end());
  std::string sorted;
  for (const auto& line : lines) sorted += line + "\r\n";
  return sorted;
}

// Matches only the lower-case prefix "file_s_", the form in which the sort writes its chunks.
std::vector<std::string> chunk_files_in(const ProgramFolderFixture& f) {
  std::vector<std::string> names;
  for (const auto& name : f.tree()) {
    if (name.rfind("file_s_", 0) == 0) names.push_back(name);
  }
  return names;
}

// Sorts `count` shuffled lines in `scratch` and checks the sorted output.
void sort_shuffled_lines(ProgramFolderFixture& scratch, std::size_t count) {
  std::string input = shuffled_lines(count);
  scratch.write("in.txt", input);
  external_sort(scratch.folder, scratch.console, "in.txt", "out.txt");
  EXPECT_EQ(scratch.read("out.txt"), sorted_crlf(input)) << count;
}

class ExternalSort : public ::testing::Test, public ProgramFolderFixture {};

}  // namespace

TEST_F(ExternalSort, EmptyInputNameEndsTheRunSilently) {
  // An empty input name throws StopRun before any file is made or any line is printed.
  EXPECT_THROW(external_sort(folder, console, "", "out.txt"), StopRun);
  EXPECT_EQ(console.output(), "");
  EXPECT_TRUE(temp.tree().empty());
}

TEST_F(ExternalSort, SortsByUnsignedBytes) {
  struct Case {
    const char* what;
    std::string input;
    std::string output;
  } cases[] = {
      {"upper case first", "apple\nZebra\n", "Zebra\r\napple\r\n"},
      {"prefix first", "abcd\nabc\nab\n", "ab\r\nabc\r\nabcd\r\n"},
      {"byte 200 after ASCII", "a\xC8\na~\naz\n", "az\r\na~\r\na\xC8\r\n"},
      {"empty line first", "b\n\na\n", "\r\na\r\nb\r\n"},
      {"duplicates adjacent", "x\ny\nx\ny\nx\n", "x\r\nx\r\nx\r\ny\r\ny\r\n"},
      {"last line without end", "b\r\na", "a\r\nb\r\n"},
      {"empty input", "", ""},
  };
  for (const auto& c : cases) {
    temp.write("in.txt", c.input);
    // The earlier output is longer than any new one, which shows the output is replaced and not
    // overwritten in place.
    temp.write("out.txt", "an earlier, longer output\r\nthat must go\r\n");
    external_sort(folder, console, "in.txt", "out.txt");
    EXPECT_EQ(temp.read("out.txt"), c.output) << c.what;
    // The merge target "sort_output.txt" stays behind, holding the same bytes as the output.
    EXPECT_EQ(temp.read("sort_output.txt"), c.output) << c.what;
    EXPECT_EQ(temp.read("in.txt"), c.input) << c.what;
  }
}

TEST_F(ExternalSort, OneChunkFileUpToChunkSizeLines) {
  struct Case {
    std::size_t lines;
    std::vector<std::string> chunk_files;
  } cases[] = {
      {chunk_size, {"file_s_1.txt"}},
      {chunk_size + 1, {"file_s_1.txt", "file_s_2.txt"}},
  };
  for (const auto& c : cases) {
    // A fresh folder for each case keeps one case's chunk files out of the next case's count.
    ProgramFolderFixture scratch;
    sort_shuffled_lines(scratch, c.lines);
    EXPECT_EQ(chunk_files_in(scratch), c.chunk_files) << c.lines;
    // A sort that succeeds prints nothing.
    EXPECT_EQ(scratch.console.lines(), std::vector<std::string>{});
  }
}

TEST_F(ExternalSort, SecondPassPastChunkSizeTimesFileMax) {
  struct Case {
    std::size_t lines;
    std::size_t passes;
    std::size_t chunk_files_left;
  } cases[] = {
      {chunk_size * file_max, 1, file_max},      // chunks 1-50, merged at once
      {chunk_size * file_max + 1, 2, file_max},  // 1 and 2 merged into 52, then 3-52
  };
  for (const auto& c : cases) {
    ProgramFolderFixture scratch;
    sort_shuffled_lines(scratch, c.lines);
    // The same number of chunks is left in both cases, because merging chunks 1 and 2 into a new
    // chunk leaves file_max of them.
    EXPECT_EQ(chunk_files_in(scratch).size(), c.chunk_files_left) << c.lines;
    // external_sort returns no report, so the same input is sorted again with the same plan to
    // read merge_passes.
    LineSortReport report =
        sort_line_file(scratch.folder, "in.txt", "again.txt", external_sort_plan());
    EXPECT_EQ(report.merge_passes, c.passes) << c.lines;
  }
}

TEST_F(ExternalSort, ClearsChunkFilesOfAnEarlierSortAndLeavesItsWorkFiles) {
  // Both names match without regard to case, so both stale files go. "null.txt", the new chunk and
  // the merge target stay.
  temp.write("file_s_7.txt", "stale\r\n");
  temp.write("FILE_S_3.TXT", "stale\r\n");
  temp.write("in.txt", "c\nb\na\n");
  external_sort(folder, console, "in.txt", "out.txt");
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{"file_s_1.txt", "in.txt", "null.txt", "out.txt",
                                                   "sort_output.txt"}));
  EXPECT_EQ(temp.read("file_s_1.txt"), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(console.output(), "");
}

TEST_F(ExternalSort, UnwritableMergeTargetEndsTheRunWithANotice) {
  temp.write("in.txt", "b\na\n");
  // A folder under the merge target's name cannot be opened as a file, so the sort reports that
  // name as unwritable.
  temp.make_folder("sort_output.txt");
  EXPECT_THROW(external_sort(folder, console, "in.txt", "out.txt"), StopRun);
  std::vector<std::string> notice = {
      "---------- sort error ----------",
      "number of files > file.max",
      "file.max =  1",
      "sort.input$ = in.txt",
      "sort.output$ = out.txt",
      "file.name.02$ = sort_output.txt",
      "file.num.02 =  0",
  };
  // console_number writes its numbers with a leading blank, as in "file.max =  1".
  EXPECT_EQ(console.lines(), notice);
  // The run stopped before the copy, so no output file was made.
  EXPECT_FALSE(temp.exists("out.txt"));
}

// Random files sort exactly as the C locale's sort tool sorts them.
TEST_F(ExternalSort, AgreesWithCLocaleSortOnRandomFiles) {
  // The test is skipped where no sort command can run.
  if (std::system("LC_ALL=C sort --version > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no sort tool";
  }
  // A fixed seed makes every run build the same files.
  std::mt19937 random(20240611);
  for (std::size_t count : {1, 1999, 4001, 60000, 250000}) {
    std::string input;
    std::vector<std::string> seen;
    for (std::size_t n = 0; n < count; ++n) {
      std::string line;
      // About one line in five repeats a line taken from the first 1000 newly made lines.
      if (!seen.empty() && random() % 5 == 0) {
        line = seen[random() % seen.size()];
      } else {
        // Most lines are under 12 bytes; about one in eight is up to 299 bytes long.
        std::size_t length = random() % 8 == 0 ? random() % 300 : random() % 12;
        bool narrow = random() % 2 == 0;  // few distinct bytes: long common prefixes
        for (std::size_t i = 0; i < length; ++i) {
          auto byte = static_cast<char>(narrow ? "aAb\xC8 "[random() % 5] : random() % 256);
          // CR and LF are replaced, so each generated line stays a single line.
          line += byte == '\n' || byte == '\r' ? 'x' : byte;
        }
        if (seen.size() < 1000) seen.push_back(line);
      }
      input += line + "\n";
    }
    // About half the inputs end without a final LF.
    if (random() % 2 == 0) input.pop_back();  // last line without line end
    temp.write("in.txt", input);
    // The system sort writes gnu.txt in the same folder, and its LF line ends are then turned into
    // CR LF to match external_sort.
    std::string command = "cd '" + temp.path().string() + "' && LC_ALL=C sort in.txt > gnu.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string expected;
    for (char c : temp.read("gnu.txt"))
      expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    external_sort(folder, console, "in.txt", "out.txt");
    // EXPECT_TRUE is used so that a failed comparison does not print both large files.
    EXPECT_TRUE(temp.read("out.txt") == expected) << count << " lines";
    EXPECT_EQ(temp.read("in.txt"), input);
  }
}
