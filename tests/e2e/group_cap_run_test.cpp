// A collection whose group pages would pass the cap is cut into more groups:
// none of their key-word index and search pages passes it, and every link
// still resolves; without the cap the groups are as many as by the count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "e2e/e2e_support.h"
#include "e2e/link_check_support.h"

namespace fs = std::filesystem;

namespace {

constexpr int text_files = 60;

// Lines of words drawn from a fixed vocabulary, some with bytes a search URL
// encodes and some long lines that take the random phrase selection.
std::string generated_text(int file) {
  static const char* const words[] = {"river", "Stone", "a&b",   "light",      "50%",  "C++",
                                      "north", "#tag",  "grain", "\"quoted\"", "wind", "harbour"};
  std::uint64_t state = 12345 + static_cast<std::uint64_t>(file);
  std::string text;
  for (int line = 0; line < 60; ++line) {
    const int count = line % 20 == 0 ? 35 : 3 + line % 9;
    for (int w = 0; w < count; ++w) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      text += words[(state >> 33) % std::size(words)];
      text += std::to_string((state >> 20) % 300);
      text += ' ';
    }
    text += "\n";
  }
  return text;
}

std::vector<std::string> files_starting(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& name : top_level_names(folder)) {
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  return names;
}

TEST(GroupCap, ManyGroupsNoneOfWhosePagesPassesTheCap) {
  TempFolder folder;
  for (int file = 1; file <= text_files; ++file) {
    folder.write("txt_in/text" + std::to_string(file) + ".txt", generated_text(file));
  }
  ProgramRun run =
      run_program_with(folder, "www.example.com.exe", "",
                       {"--yes", "--address", "www.other.example", "--max-group-mb", "1"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const fs::path htm_out = folder.path() / "htm_out";
  const auto indexes = files_starting(htm_out, "i_");
  EXPECT_GE(indexes.size(), 4u);
  EXPECT_EQ(files_starting(htm_out, "s_").size(), indexes.size());
  for (const char* prefix : {"i_", "s_"}) {
    for (const std::string& name : files_starting(htm_out, prefix)) {
      EXPECT_LE(fs::file_size(htm_out / name), 1'000'000u) << name;
    }
  }
  EXPECT_EQ(broken_links(htm_out), std::vector<std::string>{});

  TempFolder uncapped;
  copy_tree(folder.path() / "txt_in", uncapped.path() / "txt_in");
  ProgramRun by_count =
      run_program_with(uncapped, "www.example.com.exe", "", {"--yes", "--max-group-mb", "0"});
  ASSERT_EQ(by_count.exit_status, 0);
  // As many pages to a group as inputs: the promotional page and 59 texts,
  // then the last text.
  EXPECT_EQ(files_starting(uncapped.path() / "htm_out", "i_").size(), 2u);
}

}  // namespace
