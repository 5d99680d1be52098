// Whole runs of the Linux build on input and program names that Windows
// cannot hold or that read like the program's own files: every input is
// indexed or named on the console as left out, htm_out holds exactly the
// document base, txt_in and the program file stay as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/e2e_support.h"
#include "files/file_identity.h"

namespace fs = std::filesystem;

namespace {

const char* const program = "www.example.com.exe";
const char* const full_run = "1\n1\n1\n1\n\n\n";

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Each input holds one word of its own, so that its page can be found.
struct Input {
  std::string name;
  std::string word;
};

const std::vector<Input>& indexed_inputs() {
  static const std::vector<Input> inputs = {
      {std::string(251, 'L') + ".txt", "longname"},            // its page name is cut
      {"page_" + std::string(246, 'P') + ".txt", "pagelong"},  // "file_" makes it too long
      {"f_promote.txt", "promotion"},                          // the promotional page's name
      {"old_f_promote.txt", "oldpromotion"},
      {"x>y.txt:.txt", "redirection"},  // its new name holds ":"
      {" lead.txt", "leadingblank"},
      {"i_1.txt", "indexname"},  // named like a group's generated pages
      {"s_1.txt", "searchname"},
  };
  return inputs;
}

std::string all_pages(const fs::path& htm_out) {
  std::string text;
  for (const auto& [name, bytes] : folder_bytes(htm_out)) {
    if (name.rfind("page_", 0) == 0) text += bytes;
  }
  return text;
}

// The names a document base of `pages` pages in `groups` groups consists of.
std::vector<std::string> document_base(int pages, int groups) {
  std::vector<std::string> names = {"files_list.htm", "index.htm"};
  for (int k = 1; k <= pages; ++k) {
    names.push_back((k < 10 ? "page_0" : "page_") + std::to_string(k) + ".htm");
  }
  for (int g = 1; g <= groups; ++g) {
    names.push_back("i_" + std::to_string(g) + ".htm");
    names.push_back("s_" + std::to_string(g) + ".htm");
  }
  std::sort(names.begin(), names.end());
  return names;
}

int group_count(const fs::path& htm_out) {
  int groups = 0;
  while (fs::exists(htm_out / ("i_" + std::to_string(groups + 1) + ".htm"))) ++groups;
  return groups;
}

TEST(InputNamesRun, EveryInputIsIndexedOrNamedAsLeftOut) {
  TempFolder folder;
  for (const auto& input : indexed_inputs()) {
    folder.write("txt_in/" + input.name, input.word + "\n");
  }
  folder.write("txt_in/line\nbreak.txt", "linebreak\n");
  folder.write("txt_in/sub.txt/inner.txt", "infolder\n");
  auto inputs = folder_bytes(folder.path() / "txt_in");

  ProgramRun run = run_program_in(folder, program, full_run, ProgramUnderTest::built());
  auto lines = run.console_lines();
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_TRUE(has_line(lines, "left out, a line break in its name: txt_in\\line?break.txt"));
  EXPECT_TRUE(has_line(lines, "number of files = " + std::to_string(indexed_inputs().size())));

  fs::path htm_out = folder.path() / "htm_out";
  std::vector<std::string> names;
  for (const auto& [name, bytes] : folder_bytes(htm_out)) names.push_back(name);
  int pages = static_cast<int>(indexed_inputs().size()) + 1;
  EXPECT_EQ(names, document_base(pages, group_count(htm_out)));
  std::string text = all_pages(htm_out);
  for (const auto& input : indexed_inputs()) {
    EXPECT_NE(text.find(">" + input.word + "<"), std::string::npos) << input.name;
  }
  EXPECT_EQ(text.find("linebreak"), std::string::npos);
  EXPECT_EQ(text.find("infolder"), std::string::npos);
  EXPECT_EQ(folder_bytes(folder.path() / "txt_in"), inputs);
  EXPECT_EQ(top_level_names(folder.path()),
            (std::vector<std::string>{"dir_01.txt", "htm_out/", "txt_in/", program}));
}

TEST(InputNamesRun, ProgramNamedLikeAWorkFileKeepsItsFile) {
  for (const char* name : {"www.x.htm.exe", "www.x.exe.txt"}) {
    TempFolder folder;
    folder.write("txt_in/a.txt", "some words here\n");
    ProgramRun run = run_program_in(folder, name, full_run, ProgramUnderTest::built());
    EXPECT_EQ(run.exit_status, 0) << name;
    EXPECT_TRUE(folder.exists("htm_out/index.htm")) << name;
    EXPECT_EQ(top_level_names(folder.path()),
              (std::vector<std::string>{"dir_01.txt", "htm_out/", "txt_in/", name}));
  }
}

// A run ended at the file count leaves its copies in txt_wrk: they are copies,
// so editing one never changes the user's text.
TEST(InputNamesRun, LeftoverCopiesShareNoStorageWithTheInputs) {
  TempFolder folder;
  folder.write("txt_in/a.txt", "the user's words\n");
  ProgramRun run = run_program_in(folder, program, "1\n1\n1\n2\n", ProgramUnderTest::built());
  ASSERT_TRUE(folder.exists("txt_wrk/a.txt"));
  EXPECT_EQ(stored_file_names(folder.path() / "txt_in/a.txt"), 1u);
  EXPECT_FALSE(same_stored_file(folder.path() / "txt_in/a.txt", folder.path() / "txt_wrk/a.txt"));
}

}  // namespace
