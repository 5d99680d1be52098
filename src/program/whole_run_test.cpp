// Whole runs in-process: the occurrences spilled to disk give the same run as
// those held in memory, long lines numbered as they stream past the same as
// lines held whole, a long line is indexed in bounded memory, and a line
// longer than a million bytes gives a page in proportion to it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "files/program_folder.h"
#include "program/run_sequence.h"
#include "shell/shell.h"
#include "test_support/scripted_console.h"
#include "test_support/temp_folder.h"
#include "test_support/zero_clock.h"

namespace {

namespace fs = std::filesystem;

const char* const program_name = "www.example.com.exe";

struct WholeRun {
  TempFolder temp;
  std::vector<std::string> console;

  // Runs over the inputs with the answers 1, 1, 1, 1, Enter, Enter.
  WholeRun(const std::map<std::string, std::string>& inputs, std::size_t budget) {
    temp.write(program_name, "");
    for (const auto& [name, text] : inputs) temp.write("txt_in/" + name, text);
    ProgramFolder folder(temp.path());
    ScriptedConsole scripted({"1", "1", "1", "1", "", ""});
    Shell shell(folder, scripted);
    ZeroClock clock;
    Run run;
    run.program_path = (temp.path() / program_name).string();
    run.occurrence_budget = budget;
    try {
      run_program(run, scripted, shell, clock);
    } catch (const StopRun&) {  // the results screen ends the run so
    }
    // The console names the program by its path, which differs per folder,
    // and the summary the time the indexing took.
    for (const std::string& line : scripted.lines()) {
      if (line.find(temp.path().string()) == std::string::npos &&
          line.rfind("indexing time:", 0) != 0)
        console.push_back(line);
    }
  }

  bool built() const {
    return std::find(console.begin(), console.end(), "Indexing is done.") != console.end();
  }

  std::map<std::string, std::string> output() const {
    std::map<std::string, std::string> files;
    for (const std::string& name : temp.tree()) {
      if (name.rfind("htm_out/", 0) == 0 && name.back() != '/') files[name] = temp.read(name);
    }
    return files;
  }
};

// Lines of words drawn from a fixed seed: a few hundred distinct words in
// several cases and with punctuation, so that words meet on one line.
std::string generated_text(std::uint64_t seed, int lines, int words_per_line = 9) {
  const char* const stems[] = {"alpha", "Beta", "gamma", "DELTA", "echo", "fox", "golf", "hotel"};
  const char* const ends[] = {"", ",", ".", "s", "!", "ing", "'", ""};
  std::string text;
  for (int line = 0; line < lines; ++line) {
    for (int word = 0; word < words_per_line; ++word) {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      text += stems[(seed >> 33) % 8];
      text += std::to_string((seed >> 40) % 40);
      text += ends[(seed >> 50) % 8];
      text += ' ';
    }
    text += "\n";
  }
  return text;
}

TEST(WholeRunTest, SpilledOccurrencesGiveTheSameRunAsHeldOnes) {
  std::map<std::string, std::string> inputs = {{"one.txt", generated_text(1, 400)},
                                               {"two.txt", generated_text(2, 300)},
                                               {"three.txt", generated_text(3, 200)}};
  WholeRun held(inputs, std::size_t{16} << 20);
  // Runs of 85 occurrences: more than one merge takes at once.
  WholeRun spilled(inputs, 2048);
  ASSERT_TRUE(held.built());
  ASSERT_GT(held.output().size(), 6u);
  EXPECT_TRUE(held.output() == spilled.output());
  EXPECT_EQ(held.console, spilled.console);
  EXPECT_EQ(held.temp.tree(), spilled.temp.tree());
}

// A small budget numbers every line of more than a few records as it
// streams past, from the counts of its words; a large one holds each line.
TEST(WholeRunTest, LongLinesNumberedAsTheyComeGiveTheSameRunAsHeldOnes) {
  std::map<std::string, std::string> inputs = {{"one.txt", generated_text(4, 30, 400)},
                                               {"two.txt", generated_text(5, 40, 12)}};
  WholeRun held(inputs, std::size_t{16} << 20);
  WholeRun streamed(inputs, 1024);
  ASSERT_TRUE(held.built());
  EXPECT_TRUE(held.output() == streamed.output());
  EXPECT_EQ(held.console, streamed.console);
}

long peak_memory_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// One line of 16 MB: nothing of the run may hold the line's words, their
// records or its rendered forms in memory, only a few copies of its text.
TEST(WholeRunTest, ALongLineIsIndexedInBoundedMemory) {
  const long line_mb = 16;
  std::map<std::string, std::string> inputs;
  std::string& line = inputs["long.txt"];
  line.reserve(static_cast<std::size_t>(line_mb) * 1'000'000 + 16);
  for (int word = 0; line.size() < line.capacity() - 16; ++word) {
    line += "word" + std::to_string(word % 9000) + " ";
  }
  line += "\n";
  long before = peak_memory_kb();
  WholeRun run(inputs, ::Run().occurrence_budget);
  ASSERT_TRUE(run.built());
  EXPECT_LT(peak_memory_kb() - before, (64 + 3 * line_mb) * 1024);
}

TEST(WholeRunTest, ALineOfMoreThanAMillionBytesGivesAProportionatePage) {
  std::string line;
  for (int word = 0; line.size() < 1'300'000; ++word)
    line += "word" + std::to_string(word % 5000) + " ";
  WholeRun run({{"long.txt", line + "\n"}}, std::size_t{16} << 20);
  ASSERT_TRUE(run.built());
  std::string page = run.temp.read("htm_out/page_02.htm");
  // Every word becomes a span of some hundred bytes; words in the wrong
  // order would repeat the rest of the line.
  EXPECT_LT(page.size(), line.size() * 150);
  std::size_t last_word = page.find(">word4999<");
  std::size_t first_word = page.find(">word0<");
  ASSERT_NE(first_word, std::string::npos);
  EXPECT_LT(first_word, last_word);
  EXPECT_EQ(page.find(">word0<", first_word + 1) < page.find(">word1<"), false);
}

}  // namespace
