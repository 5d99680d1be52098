// The same runs with the program built here and with the one chosen through
// E2E_PROGRAM_EXE and E2E_LAUNCHER (the Windows build under wine): inputs that
// stress what differs between the systems (letter case, UTF-8 and blanks in
// names, line ends, leftovers of earlier runs) must give the same document
// base byte for byte, the same files left behind and the same console, the
// program folder's own path apart.
#include <gtest/gtest.h>

#include <ostream>

#include "e2e/e2e_support.h"

namespace fs = std::filesystem;

namespace {

const char* const full_run = "1\n1\n1\n1\n\n\n";

struct Scenario {
  const char* name;
  void (*seed)(const TempFolder& folder);
  std::vector<std::string> answers;  // one run per entry, in the same folder
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

void seed_odd_names(const TempFolder& folder) {
  folder.write("TXT_IN/Zeta.txt", "Zeta words here\r\nsecond line zeta\r\n");
  folder.write("TXT_IN/alpha.TXT", "alpha beta gamma\r\n");
  folder.write("TXT_IN/\xC3\xA9t\xC3\xA9.txt",
               "\xEF\xBB\xBF"
               "caf\xC3\xA9 na\xC3\xAFve\r\n");
  folder.write("TXT_IN/two words.txt", "cr only\rline ends\r");
  folder.write("TXT_IN/B.Txt", "mixed ZETA Alpha\n");
  folder.write("TXT_IN/empty.txt", "");
}

void seed_leftovers(const TempFolder& folder) {
  folder.write("txt_in/one.txt", "first text file\r\n");
  folder.write("txt_in/two.txt", "second text file with more words\r\n");
  folder.write("htm_out/Page_01.HTM", "old page\r\n");
  folder.write("Old_List.TXT", "old list\r\n");
  folder.write("htm_in/stale.htm", "stale\r\n");
  folder.write("Wrd_24/wrd_24_9.txt", "stale\r\n");
}

// Names that read like the program's own files, a folder named like an input
// and a name beginning with a blank.
void seed_names_like_work_files(const TempFolder& folder) {
  folder.write("txt_in/f_promote.txt", "named like the promotional page\r\n");
  folder.write("txt_in/old_f_promote.txt", "holds that name\r\n");
  folder.write("txt_in/i_1.txt", "named like a key-word index\r\n");
  folder.write("txt_in/s_1.txt", "named like a search page\r\n");
  folder.write("txt_in/ lead.txt", "a blank in front of the name\r\n");
  folder.write("txt_in/sub.txt/inner.txt", "a folder is no input\r\n");
}

void seed_plain(const TempFolder& folder) {
  folder.write("txt_in/a.txt", "the first page, with a comma\r\nand a second line\r\n");
  folder.write("txt_in/b.txt", "the second page\r\n");
}

// Hides the program folder's path (either system's form) as "<folder>" and
// writes the separators after it as "\"; hides the summary's indexing time,
// which differs from run to run.
std::vector<std::string> console_without_folder(const ProgramRun& run, const fs::path& folder) {
  std::string posix = folder.string();
  std::string windows = "Z:" + posix;
  for (auto& c : windows) c = c == '/' ? '\\' : c;
  std::vector<std::string> lines = run.console_lines();
  for (auto& line : lines) {
    if (line.rfind("indexing time:", 0) == 0) line = "indexing time: <seconds>";
    for (const std::string* form : {&posix, &windows}) {
      std::size_t at = line.find(*form);
      if (at == std::string::npos) continue;
      std::string rest = line.substr(at + form->size());
      for (auto& c : rest) c = c == '/' ? '\\' : c;
      line = line.substr(0, at) + "<folder>" + rest;
    }
  }
  return lines;
}

struct Outcome {
  TempFolder folder;
  std::vector<std::string> console;  // of every run, one after the other
};

void run_scenario(const Scenario& scenario, const ProgramUnderTest& program, Outcome& outcome) {
  scenario.seed(outcome.folder);
  for (const auto& answers : scenario.answers) {
    ProgramRun run = run_program_in(outcome.folder, "www.example.com.exe", answers, program);
    ASSERT_EQ(run.exit_status, 0);
    std::vector<std::string> console = console_without_folder(run, outcome.folder.path());
    outcome.console.insert(outcome.console.end(), console.begin(), console.end());
  }
}

class BothSystems : public testing::TestWithParam<Scenario> {};

TEST_P(BothSystems, SameDocumentBaseLeftoversAndConsole) {
  ProgramUnderTest other = ProgramUnderTest::chosen();
  if (other.launcher.empty())
    GTEST_SKIP() << "no second system: set E2E_PROGRAM_EXE and E2E_LAUNCHER";
  Outcome here, there;
  run_scenario(GetParam(), ProgramUnderTest::built(), here);
  run_scenario(GetParam(), other, there);

  ASSERT_TRUE(fs::is_directory(here.folder.path() / "htm_out"));
  for (const auto& difference :
       compare_htm_out(there.folder.path() / "htm_out", here.folder.path() / "htm_out")) {
    ADD_FAILURE() << difference;
  }
  EXPECT_EQ(top_level_names(there.folder.path()), top_level_names(here.folder.path()));
  EXPECT_EQ(there.console, here.console);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BothSystems,
    testing::Values(
        Scenario{"odd_names", seed_odd_names, {full_run}},
        Scenario{"leftovers_of_other_runs", seed_leftovers, {full_run}},
        Scenario{"names_like_work_files", seed_names_like_work_files, {full_run}},
        Scenario{"stopped_then_full_run", seed_plain, {"1\n1\n1\n2\n", full_run}},
        Scenario{"typed_address", seed_plain, {"1\n1\n1\n1\n\"www.example.org, more\"\n\n"}}),
    [](const testing::TestParamInfo<Scenario>& param_info) {
      return std::string(param_info.param.name);
    });

}  // namespace
