// The blocks of a page change nothing it shows only where each "<div>" and
// "</div>" stands: right after a "<br>" (line ends between do not count), the
// "<body>" tag or another block tag, or at the end of the content. Checked on
// every page of the recorded runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "test_support/test_text.h"

namespace fs = std::filesystem;

namespace {

bool ends_with_tag(std::string_view text, std::string_view tag) {
  return text.size() >= tag.size() && text.substr(text.size() - tag.size()) == tag;
}

// What stands before `at`, line ends left out.
std::string_view before(const std::string& page, std::size_t at) {
  std::string_view text(page.data(), at);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  return text;
}

bool only_closing_after(const std::string& page, std::size_t from) {
  std::string rest = page.substr(from);
  for (const char* part : {"</div>", "</body>", "</html>", "\r", "\n", " "}) {
    for (std::size_t at; (at = rest.find(part)) != std::string::npos;) {
      rest.erase(at, std::string_view(part).size());
    }
  }
  return rest.empty();
}

std::vector<std::string> misplaced_tags(const fs::path& page_file) {
  const std::string page = file_bytes(page_file);
  std::vector<std::string> misplaced;
  for (const std::string tag : {"<div>", "</div>"}) {
    for (std::size_t at = page.find(tag); at != std::string::npos; at = page.find(tag, at + 1)) {
      const std::string_view text = before(page, at);
      const bool after_break = ends_with_tag(text, "<br>") || ends_with_tag(text, "<body>") ||
                               ends_with_tag(text, "<div>") || ends_with_tag(text, "</div>");
      if (!after_break && !only_closing_after(page, at)) {
        misplaced.push_back(page_file.filename().string() + " at byte " + std::to_string(at));
      }
    }
  }
  return misplaced;
}

TEST(BlockTags, StandRightAfterALineBreakInEveryRecordedPage) {
  std::size_t tagged_pages = 0;
  for (const auto& run : fs::directory_iterator(GOLDEN_ROOT)) {
    const fs::path htm_out = run.path() / "expected" / "htm_out";
    if (!fs::is_directory(htm_out)) continue;
    for (const auto& page : fs::directory_iterator(htm_out)) {
      EXPECT_EQ(misplaced_tags(page.path()), std::vector<std::string>{}) << run.path();
      if (file_bytes(page.path()).find("<div>") != std::string::npos) ++tagged_pages;
    }
  }
  EXPECT_GT(tagged_pages, 30u);
}

}  // namespace
