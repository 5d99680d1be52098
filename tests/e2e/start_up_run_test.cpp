// Whole runs of the built program that end during start-up and tool checks.
#include <gtest/gtest.h>

#include "e2e/e2e_support.h"

namespace {

// Matches whole lines only; the console is split again on every call.
bool has_line(const ProgramRun& run, const std::string& line) {
  auto lines = run.console_lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(StartUpRun, NameWithoutAddressShowsRenameNoticeAndLeavesTheFolder) {
  TempFolder folder;
  folder.write("txt_in/a.txt", "some words here\n");
  folder.write("notes.txt", "mine\n");
  // indexer.exe holds no web address, so the run must refuse whatever answers follow.
  ProgramRun run = run_program_in(folder, "indexer.exe", "2\n1\n");
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.errors.find("must be named after a web site"), std::string::npos) << run.errors;
  EXPECT_TRUE(has_line(run, "BE CAREFUL AND COPY AND RENAME THE PROGRAM ACCORDING TO THE INSTRUCTIONS!"));
  // The folder keeps exactly what it had plus the copied program: nothing is created or removed.
  EXPECT_EQ(top_level_names(folder.path()),
            (std::vector<std::string>{"indexer.exe", "notes.txt", "txt_in/"}));
}

TEST(StartUpRun, DecliningTheTermsEndsBeforeAnyToolCheck) {
  TempFolder folder;
  // Answering 2 at the terms prompt declines them; this is a normal end with status 0.
  ProgramRun run = run_program_in(folder, "www.example.com.exe", "2\n");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_TRUE(has_line(run, "<2> no, end"));
  // The cmd line is printed only once the tool checks start (see the next test), so its absence
  // shows that no check ran.
  EXPECT_FALSE(has_line(run, "cmd"));
  EXPECT_EQ(top_level_names(folder.path()), std::vector<std::string>{"www.example.com.exe"});
}

TEST(StartUpRun, ClosedInputAtAnyPromptEndsAtOnceAndSaysSo) {
  // The input is cut off after zero to three answers; every case must end at once with status 1
  // and the closed-input message.
  for (const char* answers : {"", "1\n", "1\n1\n", "1\n1\n1\n"}) {
    TempFolder folder;
    folder.write("txt_in/a.txt", "some words here\n");
    ProgramRun run = run_program_in(folder, "www.example.com.exe", answers);
    EXPECT_EQ(run.exit_status, 1) << answers;
    EXPECT_NE(run.errors.find("The input ended before the last prompt."), std::string::npos)
        << answers;
  }
}

TEST(StartUpRun, AcceptingRunsTheToolChecks) {
  TempFolder folder;
  ProgramRun run = run_program_in(folder, "www.example.com.exe", "1\n1\n1\n");
  auto lines = run.console_lines();
  std::vector<std::string> checks;
  // Only the four check names are kept, in console order, so the comparison below checks both that
  // each check ran and the order they ran in.
  for (const auto& line : lines) {
    if (line == "cmd" || line == "find" || line == "findstr" || line == "sort") checks.push_back(line);
  }
  EXPECT_EQ(checks, (std::vector<std::string>{"cmd", "find", "findstr", "sort"}));
  // That line is printed only when the find check fails, as the next test shows.
  EXPECT_FALSE(has_line(run, "Checking for find.exe!"));
}

TEST(StartUpRun, ProgramWithoutExeEndingFailsTheFindCheck) {
  TempFolder folder;
  // Without the .exe ending the find check fails and the run ends after its notice.
  ProgramRun run = run_program_in(folder, "www.example.com", "1\n1\n1\n1\n");
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.errors.find("The check of find failed."), std::string::npos) << run.errors;
  EXPECT_TRUE(has_line(run, "Checking for find.exe!"));
  EXPECT_EQ(run.console_lines().back(), "<1> = continue and end");
}

}  // namespace
