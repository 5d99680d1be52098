// Recorded whole runs: every folder of tests/e2e/recorded run by the built
// program, its console, htm_out and leftover files compared with the recorded
// expected results.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/e2e_support.h"
#include "e2e/link_check_support.h"

namespace fs = std::filesystem;

namespace {

class RecordedRun : public testing::TestWithParam<std::string> {};

// Runs one recorded folder: its inputs are copied into an empty temporary folder, the program runs
// there with the recorded answers, and every result is compared with the recorded expectations.
TEST_P(RecordedRun, MatchesExpectedResults) {
  fs::path recorded = GetParam();
  TempFolder folder;
  // Only txt_in is copied, so the recorded folder is never written to; the check at the end proves
  // the run left the copied inputs byte for byte as recorded.
  copy_tree(recorded / "txt_in", folder.path() / "txt_in");
  std::string program_name = recorded_program_name(recorded);

  ProgramRun run = run_program_in(folder, program_name, recorded_answers(recorded));

  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(match_console(run.console_lines(), read_text_lines(recorded / "expected/console.txt")),
            "");
  // Each page difference becomes its own failure, so one broken run lists every mismatched page
  // instead of stopping at the first.
  for (const auto& difference :
       compare_htm_out(folder.path() / "htm_out", recorded / "expected/htm_out")) {
    ADD_FAILURE() << difference;
  }
  EXPECT_EQ(broken_links(folder.path() / "htm_out"), std::vector<std::string>{});
  std::vector<std::string> leftovers = read_text_lines(recorded / "expected/folder_after.txt");
  for (auto& name : leftovers) {
    if (name == "www.example.com.exe") name = program_name;
  }
  EXPECT_EQ(top_level_names(folder.path()), leftovers);
  EXPECT_EQ(folder_bytes(folder.path() / "txt_in"), folder_bytes(recorded / "txt_in"));
}

// Every run folder, in name order.
std::vector<std::string> recorded_runs() {
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(GOLDEN_ROOT)) {
    if (entry.is_directory()) folders.push_back(entry.path().string());
  }
  // directory_iterator gives no fixed order, so sorting keeps the test order and names stable from
  // one machine to the next.
  std::sort(folders.begin(), folders.end());
  return folders;
}

std::string test_name(const testing::TestParamInfo<std::string>& param_info) {
  std::string name = fs::path(param_info.param).filename().string();
  // GoogleTest accepts only letters, digits and underscores in parameter names, so a folder named
  // worked-examples becomes the test name worked_examples.
  for (auto& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Recorded, RecordedRun, testing::ValuesIn(recorded_runs()), test_name);

}  // namespace
