// The document base of a real corpus, built by the program, checked for broken
// local links. The corpus is made by "bench/make_corpus.sh kjv DEST"; without
// it the test is skipped.
#include <gtest/gtest.h>

#include "e2e/e2e_support.h"
#include "e2e/link_check_support.h"

namespace fs = std::filesystem;

namespace {

const char* const kjv_corpus = "/tmp/builder_bench/corpus/kjv/txt_in";

TEST(CorpusLinkCheck, KjvDocumentBaseHasNoBrokenLinks) {
  if (!fs::exists(kjv_corpus)) {
    GTEST_SKIP() << "no corpus in " << kjv_corpus
                 << "; make it with: bench/make_corpus.sh kjv /tmp/builder_bench/corpus/kjv";
  }
  TempFolder folder;
  copy_tree(kjv_corpus, folder.path() / "txt_in");
  ProgramRun run = run_program_in(folder, "www.example.com.exe", "1\n1\n1\n1\n\n\n");
  ASSERT_EQ(run.exit_status, 0);
  // 66 books give 67 pages in two groups, and the five site pages.
  EXPECT_EQ(top_level_names(folder.path() / "htm_out").size(), 67u + 2 * 2 + 2);
  EXPECT_EQ(broken_links(folder.path() / "htm_out"), std::vector<std::string>{});
}

}  // namespace
