// The command-line options as whole-program runs: what each prints, its exit
// status, and that help, version and a bad option touch nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/e2e_support.h"

namespace fs = std::filesystem;

namespace {

const std::string program_name = "www.example.com.exe";
// Sample texts from the source tree; each run copies them into the txt_in of its own temporary
// folder.
const fs::path sample_texts = fs::path(SOURCE_ROOT) / "examples" / "txt_in";
const std::string piped_answers = "1\n1\n1\n1\n\n\n";

// Answers default to empty, so these runs get no piped input unless a test passes some; the
// options decide the rest.
ProgramRun run_on_samples(const TempFolder& folder, const std::vector<std::string>& arguments,
                          const std::string& answers = "") {
  copy_tree(sample_texts, folder.path() / "txt_in");
  return run_program_with(folder, program_name, answers, arguments, ProgramUnderTest::built());
}

bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A name matches when it begins with prefix. compare returns nonzero when the name is shorter than
// the prefix, so short names never match.
std::size_t count_files(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> names = top_level_names(folder);
  return static_cast<std::size_t>(std::count_if(names.begin(), names.end(), [&](const auto& name) {
    return name.compare(0, prefix.size(), prefix) == 0;
  }));
}

}  // namespace

// Each case runs in a fresh folder; finding only txt_in and the program afterwards shows the
// option was handled before any file or folder was made.
TEST(Options, AnsweredBeforeAnythingIsTouched) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string on_standard_output;  // "" when nothing may be printed there
    std::string on_standard_error;
  } cases[] = {
      {{"--help"}, 0, "usage: ./www.example.com.exe [options]", ""},
      {{"-h"}, 0, "--group-size N", ""},
      {{"-h"}, 0, "--max-group-mb M", ""},
      {{"--version"}, 0, "quorvane_free_01_030.exe version", ""},
      {{"--yes", "--bogus"}, 2, "", "usage:"},
      {{"-x"}, 2, "", "bad option or value: -x"},
      {{"--address"}, 2, "", "usage:"},
      {{"--group-size"}, 2, "", "usage:"},
      {{"--group-size", "1"}, 2, "", "usage:"},
      {{"--group-size", "ten"}, 2, "", "usage:"},
      {{"--group-size", "99999999999"}, 2, "", "usage:"},
      {{"--max-group-mb", "-1"}, 2, "", "usage:"},
      {{"--max-group-mb", "4.5"}, 2, "", "usage:"},
      {{"--max-group-mb"}, 2, "", "usage:"},
  };
  // Only the first argument is shown in failure messages, so the two "-h" cases and the options
  // that take a value are told apart only by the text they check.
  for (const auto& c : cases) {
    TempFolder folder;
    ProgramRun run = run_on_samples(folder, c.arguments);
    std::string shown = c.arguments.front();
    EXPECT_EQ(run.exit_status, c.status) << shown;
    // An empty expected output means standard output must stay empty. holds(text, "") is always
    // true, so on its own the check below would not catch extra output.
    if (c.on_standard_output.empty()) {
      EXPECT_EQ(run.console, "") << shown;
    }
    EXPECT_TRUE(holds(run.console, c.on_standard_output)) << shown;
    EXPECT_TRUE(holds(run.errors, c.on_standard_error)) << shown;
    EXPECT_EQ(top_level_names(folder.path()), (std::vector<std::string>{"txt_in/", program_name}))
        << shown;
  }
}

TEST(Options, YesAndAddressBuildWhatThePipedAnswersBuild) {
  TempFolder piped;
  ProgramRun typed = run_on_samples(piped, {}, "1\n1\n1\n1\nwww.x.com\n\n");
  TempFolder answered;
  ProgramRun by_options = run_on_samples(answered, {"--yes", "--address", "www.x.com"});
  EXPECT_EQ(typed.exit_status, 0);
  EXPECT_EQ(by_options.exit_status, 0);
  EXPECT_EQ(compare_htm_out(answered.path() / "htm_out", piped.path() / "htm_out"),
            std::vector<std::string>{});
  // The typed address reaches the search page of the first group. Since compare_htm_out found no
  // differences, the option-built base holds the same link.
  EXPECT_TRUE(holds(piped.read("htm_out/s_1.htm"), " site:www.x.com\"> www.x.com</a>"));
  // The options skip the prompts without changing how many lines the console shows.
  EXPECT_EQ(by_options.console_lines().size(), typed.console_lines().size());
}

TEST(Options, GroupSizeSetsThePagesPerGroup) {
  TempFolder folder;
  ProgramRun run = run_on_samples(folder, {"-y", "--group-size", "2"});
  EXPECT_EQ(run.exit_status, 0);
  // Four pages, the promotional page among them, two to a group; a last
  // group that fills exactly is followed by an empty one, as by default.
  EXPECT_EQ(count_files(folder.path() / "htm_out", "i_"), 3u);
  EXPECT_EQ(count_files(folder.path() / "htm_out", "s_"), 3u);
  EXPECT_EQ(match_console(run.console_lines(), {"= groups:          3"}), "");
}

TEST(Options, SummaryStandsBetweenTheResultsScreenAndItsPrompt) {
  TempFolder folder;
  ProgramRun run = run_on_samples(folder, {}, piped_answers);
  EXPECT_EQ(
      match_console(run.console_lines(),
                    {"= Indexing is done.", "^ details: ", "= ", "= pages:           4",
                     "^ words indexed:   ", "^ distinct words:  ", "= groups:          2",
                     "^ size of htm_out: ", "^ indexing time:   ",
                     "= open:            " + (folder.path() / "htm_out" / "index.htm").string(),
                     "= ", "= <...> any key to continue and end"}),
      "");
}

// Each folder is run twice. The second run meets an existing htm_out, so messages such as "htm_out
// already exists" can arise. The quiet run must show none of them anywhere, and the verbose run
// must show them only on standard error.
TEST(Options, InterpreterMessagesOnlyWithVerboseOnStandardError) {
  const std::vector<std::string> messages = {
      "Active code page: 65001", "The system cannot find the path specified.", "File Not Found",
      "A subdirectory or file htm_out already exists.", "file(s) copied."};
  TempFolder quiet;
  run_on_samples(quiet, {}, piped_answers);
  ProgramRun second = run_program_with(quiet, program_name, piped_answers, {});
  TempFolder shown;
  run_on_samples(shown, {}, piped_answers);
  ProgramRun verbose = run_program_with(shown, program_name, piped_answers, {"--verbose"});
  EXPECT_EQ(second.exit_status, 0);
  EXPECT_EQ(second.errors, "");
  for (const auto& message : messages) {
    EXPECT_FALSE(holds(second.console, message)) << message;
    EXPECT_FALSE(holds(verbose.console, message)) << message;
    EXPECT_TRUE(holds(verbose.errors, message)) << message;
  }
  // Each message follows the command line that caused it.
  EXPECT_TRUE(holds(verbose.errors, "> chcp\n  Active code page: 65001\n"));
  EXPECT_TRUE(
      holds(verbose.errors, "> md htm_out\n  A subdirectory or file htm_out already exists.\n"));
  // --verbose adds nothing to standard output: its extra text goes only to standard error.
  EXPECT_EQ(verbose.console_lines().size(), second.console_lines().size());
}

// Texts from others: with --escape-markup their markup shows as written, no
// line is dropped and none runs as script; without it the markup is live.
// A text in an 8-bit code page is named on the console and in the summary.
TEST(Options, EscapeMarkupShowsTheTextsAsWritten) {
  // Script, a pre block, a bare ampersand and a style block that is never closed. If the style
  // block swallowed the rest, "after" would not be indexed.
  const std::string web = "<script>alert(1)</script>\n<pre>\nFish & chips\n<style>\nafter style\n";
  for (bool escaped : {true, false}) {
    TempFolder folder;
    // The byte 0xE9 followed by a space is not valid UTF-8, so this file exercises the 8-bit code
    // page path.
    folder.write("txt_in/latin1.txt", "caf\xE9 au lait\n");
    folder.write("txt_in/web.txt", web);
    std::vector<std::string> arguments = {"--yes"};
    if (escaped) arguments.push_back("--escape-markup");
    ProgramRun run =
        run_program_with(folder, program_name, "", arguments, ProgramUnderTest::built());
    ASSERT_EQ(run.exit_status, 0) << escaped;
    // page_03.htm is the page the test expects to hold web.txt.
    const std::string page = folder.read("htm_out/page_03.htm");
    // An indexed word appears as the text of a span whose attribute ends in ';"', so matching on
    // ';">word</span>' finds only indexed words.
    auto indexed = [&](const std::string& word) { return holds(page, ";\">" + word + "</span>"); };
    EXPECT_EQ(holds(page, "<script>alert(1)"), !escaped);
    EXPECT_EQ(indexed("&lt;script&gt;alert(1)&lt;/script&gt;"), escaped);
    EXPECT_EQ(indexed("&lt;pre&gt;"), escaped);
    EXPECT_EQ(indexed("after"), escaped);  // no style block swallows the rest
    EXPECT_EQ(indexed("&amp;"), escaped);
    EXPECT_TRUE(indexed("chips"));
    // The file is expected twice: once in the directory listing and again in the summary after the
    // open line.
    const std::string named = "= not valid UTF-8, shown as bytes: latin1.txt";
    EXPECT_EQ(match_console(run.console_lines(),
                            {"= ----- dir htm_wrk -----", named, "= number of files = 2",
                             "^ open:            ", named, "= "}),
              "");
  }
}
