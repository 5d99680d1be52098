// The golden runs: whole runs of the built program whose console, htm_out and
// leftover files are compared with recorded expected results.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "e2e/e2e_support.h"
#include "e2e/link_check_support.h"

namespace fs = std::filesystem;

namespace {

// Piped to standard input when a golden folder holds no answers file of its own.
const char* const default_answers = "1\n1\n1\n1\n\n\n";

// Reads the whole file in binary, so its line ends and bytes reach the caller unchanged. The
// fallback is used only when the file does not exist; an existing empty file gives "".
std::string file_or(const fs::path& file, const std::string& fallback) {
  if (!fs::exists(file)) return fallback;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Drops every trailing \n and \r, so "name.exe\r\n" becomes "name.exe" and a program_name file
// saved with either line end names the same program.
std::string trim_line_end(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

class GoldenRun : public testing::TestWithParam<std::string> {};

TEST_P(GoldenRun, MatchesExpectedResults) {
  fs::path golden = fs::path(GOLDEN_ROOT) / GetParam();
  TempFolder folder;
  copy_tree(golden / "txt_in", folder.path() / "txt_in");
  // A golden folder may run the program under another name; without a program_name file the
  // default name is used.
  std::string program_name =
      trim_line_end(file_or(golden / "program_name", "www.example.com.exe"));

  ProgramRun run = run_program_in(folder, program_name, file_or(golden / "answers", default_answers));

  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(match_console(run.console_lines(), read_text_lines(golden / "expected/console.txt")), "");
  // Each difference is reported as a separate failure, so one run shows all of them instead of
  // stopping at the first.
  for (const auto& difference :
       compare_htm_out(folder.path() / "htm_out", golden / "expected/htm_out")) {
    ADD_FAILURE() << difference;
  }
  EXPECT_EQ(broken_links(folder.path() / "htm_out"), std::vector<std::string>{});
  std::vector<std::string> leftovers = read_text_lines(golden / "expected/folder_after.txt");
  // folder_after.txt always records the default program name; swapping in this run's name lets one
  // recorded list serve golden folders that name the program differently.
  for (auto& name : leftovers) {
    if (name == "www.example.com.exe") name = program_name;
  }
  EXPECT_EQ(top_level_names(folder.path()), leftovers);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenRun,
                         testing::Values("single-file", "three-files-two-groups",
                                         "long-lines-comma-target"),
                         [](const testing::TestParamInfo<std::string>& param_info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "single-file" is shown as "single_file".
                           std::string name = param_info.param;
                           for (auto& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
