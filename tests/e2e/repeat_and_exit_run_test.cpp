// Whole runs that repeat in the same folder, and whole runs that end early:
// no input folder, no text file, the file count declined, the input closed at
// the address prompt.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/e2e_support.h"
#include "e2e/link_check_support.h"

namespace fs = std::filesystem;

namespace {

const char* const program = "www.example.com.exe";
// The first three answers get through the start-up prompts, the fourth accepts the file count (a 2
// there ends the run), and the empty lines answer the later prompts, including the web address
// prompt.
const char* const default_answers = "1\n1\n1\n1\n\n\n";

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> folders_in(const fs::path& folder) {
  std::vector<std::string> folders;
  for (const auto& name : top_level_names(folder)) {
    // top_level_names marks folders with a trailing slash, as in txt_in/, so only folders are kept
    // here.
    if (name.back() == '/') folders.push_back(name);
  }
  return folders;
}

TEST(RepeatedRun, SecondRunBuildsWhatAFreshRunBuildsAndKeepsTheUsersFiles) {
  TempFolder folder;
  copy_tree(fs::path(SOURCE_ROOT) / "tests/e2e/recorded/worked-examples/txt_in",
            folder.path() / "txt_in");
  ASSERT_EQ(run_program_in(folder, program, default_answers).exit_status, 0);
  // Stops early unless the first run built pages, so the second run really has an earlier htm_out
  // to replace.
  ASSERT_TRUE(folder.exists("htm_out/page_04.htm"));

  // Removing sea.txt and changing river.txt make the second run's inputs differ from the first, so
  // a page left over from the first run would show up in the comparison with a fresh run.
  fs::remove(folder.path() / "txt_in/sea.txt");
  folder.write("txt_in/river.txt", "River changed here.\n");
  // Files the user keeps beside the program; the listing below requires them to survive the second
  // run.
  folder.write("mine.txt", "the user's own notes\n");
  folder.write("draft.html", "<p>a draft</p>\n");
  // Snapshot taken after the edits, so it is what the second run must leave untouched.
  auto inputs = folder_bytes(folder.path() / "txt_in");
  ProgramRun second = run_program_in(folder, program, default_answers);

  TempFolder fresh;
  // The fresh folder gets the edited inputs, so both runs see the same txt_in and their htm_out
  // folders must match exactly.
  copy_tree(folder.path() / "txt_in", fresh.path() / "txt_in");
  ASSERT_EQ(run_program_in(fresh, program, default_answers).exit_status, 0);
  EXPECT_EQ(second.exit_status, 0);
  EXPECT_EQ(compare_htm_out(folder.path() / "htm_out", fresh.path() / "htm_out"),
            std::vector<std::string>{});
  EXPECT_EQ(broken_links(folder.path() / "htm_out"), std::vector<std::string>{});
  // Besides the user's files, the inputs and the program, only dir_01.txt and htm_out/ may remain
  // after the runs.
  EXPECT_EQ(top_level_names(folder.path()),
            (std::vector<std::string>{"dir_01.txt", "draft.html", "htm_out/", "mine.txt", "txt_in/",
                                      program}));
  EXPECT_EQ(folder_bytes(folder.path() / "txt_in"), inputs);
}

TEST(EarlyExitRun, InputFolderWithoutTextFilesEndsWithNotice) {
  const std::vector<std::string> notice = {"= ", "= ----------------------------",
                                           "= Subfolder txt_in is empty", "= ",
                                           "= <1> = continue and end"};
  TempFolder folder;
  // Neither file ends in .txt, so txt_in exists yet counts as empty.
  folder.write("txt_in/readme.md", "not a text file\n");
  folder.write("txt_in/data.csv", "a,b\n");
  auto inputs = folder_bytes(folder.path() / "txt_in");
  ProgramRun run = run_program_in(folder, program, "1\n1\n1\n1\n");
  auto lines = run.console_lines();
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(match_console(lines, notice), "");
  EXPECT_EQ(lines.back(), "<1> = continue and end");
  // No htm_out or other folder may be created when the run ends at the notice.
  EXPECT_EQ(folders_in(folder.path()), std::vector<std::string>{"txt_in/"});
  EXPECT_EQ(folder_bytes(folder.path() / "txt_in"), inputs);
}

TEST(EarlyExitRun, InputFolderMissingOrAFileEndsWithTheMissingFolderNotice) {
  const std::vector<std::string> notice = {"= ------------------", "= missing txt_in subfolder",
                                           "= ", "= <...> any key to continue and end"};
  // A missing txt_in and a plain file named txt_in must both give the missing-folder notice.
  for (bool as_file : {false, true}) {
    TempFolder folder;
    if (as_file) folder.write("txt_in", "a file, not a folder\n");
    ProgramRun run = run_program_in(folder, program, "1\n1\n1\n1\n");
    auto lines = run.console_lines();
    EXPECT_EQ(run.exit_status, 1) << as_file;
    EXPECT_EQ(match_console(lines, notice), "") << as_file;
    EXPECT_NE(run.errors.find("The subfolder txt_in is missing."), std::string::npos) << as_file;
    // With as_file, txt_in is a file and so is not listed; the next check shows its content was
    // not changed.
    EXPECT_EQ(folders_in(folder.path()), std::vector<std::string>{}) << as_file;
    if (as_file) {
      EXPECT_EQ(folder.read("txt_in"), "a file, not a folder\n");
    }
  }
}

TEST(EarlyExitRun, DecliningTheFileCountLeavesThePublishedBaseAsItWas) {
  TempFolder folder;
  folder.write("txt_in/a.txt", "some words here\n");
  folder.write("htm_out/old.htm", "<p>an earlier run</p>\n");
  auto inputs = folder_bytes(folder.path() / "txt_in");
  // The fourth answer, 2, declines the file count; this is a normal end, so the status is 0.
  ProgramRun run = run_program_in(folder, program, "1\n1\n1\n2\n");
  auto lines = run.console_lines();
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(match_console(lines, {"= number of files = 1", "= ", "= <1> continue", "= <2> end"}),
            "");
  EXPECT_EQ(lines.back(), "<2> end");
  // That line only appears if the run goes on past the file-count prompt.
  EXPECT_FALSE(has_line(lines, "The program enables targeted search."));
  // htm_out must still hold exactly the earlier run's single page.
  EXPECT_EQ(folder_bytes(folder.path() / "htm_out"),
            (std::map<std::string, std::string>{{"old.htm", "<p>an earlier run</p>\n"}}));
  EXPECT_EQ(folder_bytes(folder.path() / "txt_in"), inputs);
}

TEST(EarlyExitRun, ClosedInputAtTheAddressPromptEndsThere) {
  TempFolder folder;
  folder.write("txt_in/a.txt", "some words here\n");
  auto inputs = folder_bytes(folder.path() / "txt_in");
  // After the four answers the input closes at the address prompt, which counts as a failed run.
  ProgramRun run = run_program_in(folder, program, "1\n1\n1\n1\n");
  auto lines = run.console_lines();
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.errors.find("The input ended before the last prompt."), std::string::npos);
  // rfind with position 0 tests whether the line starts with the text, so the last line printed
  // must be the address prompt itself.
  EXPECT_EQ(lines.back().rfind("web address for destination search (example: ", 0), 0u)
      << lines.back();
  // No progress line may appear, since processing never started.
  EXPECT_FALSE(has_line(lines, "processed 1%"));
  EXPECT_EQ(folder_bytes(folder.path() / "txt_in"), inputs);
}

}  // namespace
