// Document bases built by the program from awkward inputs, checked for broken
// local links: input names that clash or need cleaning, and a real corpus. The
// corpus is made by "bench/make_corpus.sh kjv DEST"; without it its test is
// skipped.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "e2e/e2e_support.h"
#include "e2e/link_check_support.h"
#include "test_support/test_text.h"

namespace fs = std::filesystem;

namespace {

const char* const kjv_corpus = "/tmp/builder_bench/corpus/kjv/txt_in";

// The pages a key-word index page lists in its entries: "(page_NN.htm, COUNT)".
std::set<std::string> pages_listed_in(const fs::path& index_page) {
  static const std::regex entry(R"re(\((page_\d+\.htm), \d+\))re");
  const std::string text = file_bytes(index_page);
  std::set<std::string> pages;
  for (std::sregex_iterator at(text.begin(), text.end(), entry), end; at != end; ++at) {
    pages.insert((*at)[1]);
  }
  return pages;
}

TEST(CorpusLinkCheck, OddInputNamesGiveOnePageEachAndNoBrokenLinks) {
  TempFolder folder;
  const char* const names[] = {"a.txt",
                               "A.txt",
                               "page_1.txt",
                               "empty.txt",
                               "\xC3\xBC"
                               "ber \"q\".txt",
                               "Report 2024.TXT"};
  for (const char* name : names) folder.write(std::string("txt_in/") + name, "words in the file\n");
  folder.write("txt_in/empty.txt", "");
  ProgramRun run = run_program_in(folder, "www.example.com.exe", "1\n1\n1\n1\n\n\n");
  ASSERT_EQ(run.exit_status, 0);
  std::vector<std::string> pages;
  for (const auto& name : top_level_names(folder.path() / "htm_out")) {
    if (name.rfind("page_", 0) == 0) pages.push_back(name);
  }
  EXPECT_EQ(pages.size(), 1 + std::size(names));
  EXPECT_EQ(broken_links(folder.path() / "htm_out"), std::vector<std::string>{});
  EXPECT_EQ(top_level_names(folder.path()),
            (std::vector<std::string>{"dir_01.txt", "htm_out/", "txt_in/", "www.example.com.exe"}));
}

TEST(CorpusLinkCheck, KjvDocumentBaseHasNoBrokenLinks) {
  if (!fs::exists(kjv_corpus)) {
    GTEST_SKIP() << "no corpus in " << kjv_corpus
                 << "; make it with: bench/make_corpus.sh kjv /tmp/builder_bench/corpus/kjv";
  }
  TempFolder folder;
  copy_tree(kjv_corpus, folder.path() / "txt_in");
  ProgramRun run = run_program_in(folder, "www.example.com.exe", "1\n1\n1\n1\n\n\n");
  ASSERT_EQ(run.exit_status, 0);
  // 66 books give 67 pages; their groups close before a group page passes
  // 4 MB, so there are many, each with its two pages. Only a book that alone
  // passes 4 MB makes a bigger one, in a group of its own.
  const fs::path htm_out = folder.path() / "htm_out";
  std::size_t group_pages = 0;
  for (const auto& name : top_level_names(htm_out)) {
    if (name.rfind("i_", 0) != 0 && name.rfind("s_", 0) != 0) continue;
    ++group_pages;
    const std::string index = "i_" + name.substr(2);
    if (fs::file_size(htm_out / name) > 4'000'000u) {
      EXPECT_EQ(pages_listed_in(htm_out / index).size(), 1u) << name;
    }
  }
  EXPECT_GT(group_pages, 2u * 10);
  EXPECT_EQ(top_level_names(folder.path() / "htm_out").size(), 67u + group_pages + 2);
  EXPECT_EQ(broken_links(folder.path() / "htm_out"), std::vector<std::string>{});
}

TEST(CorpusLinkCheck, KjvInGroupsOfTenPagesHasNoBrokenLinks) {
  if (!fs::exists(kjv_corpus)) GTEST_SKIP() << "no corpus in " << kjv_corpus;
  TempFolder folder;
  copy_tree(kjv_corpus, folder.path() / "txt_in");
  ProgramRun run = run_program_with(folder, "www.example.com.exe", "",
                                    {"--yes", "--group-size", "10", "--max-group-mb", "0"});
  ASSERT_EQ(run.exit_status, 0);
  // 67 pages, a key-word index and a search page per group, the content list and the index page.
  EXPECT_EQ(top_level_names(folder.path() / "htm_out").size(), 67u + 7 * 2 + 2);
  EXPECT_EQ(broken_links(folder.path() / "htm_out"), std::vector<std::string>{});
}

}  // namespace
