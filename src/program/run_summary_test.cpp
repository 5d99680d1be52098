#include "program/run_summary.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"

TEST(RunSummary, SizesInBytesKilobytesAndMegabytes) {
  EXPECT_EQ(size_text(0), "0 bytes");
  EXPECT_EQ(size_text(999), "999 bytes");
  EXPECT_EQ(size_text(142940), "142.9 kB");
  EXPECT_EQ(size_text(403812345), "403.8 MB");
}

TEST(RunSummary, CountsSizeOfHtmOutAndThePageToOpen) {
  TempFolder temp;
  temp.write("htm_out/index.htm", std::string(600, 'x'));
  temp.write("htm_out/page_01.htm", std::string(400, 'x'));
  ProgramFolder folder(temp.path());
  ::Run run;
  run.page_count = 2;
  run.word_count = 10;
  run.distinct_word_count = 7;
  run.group_count = 1;
  EXPECT_EQ(run_summary(run, folder, 1.24),
            (std::vector<std::string>{
                "pages:           2", "words indexed:   10", "distinct words:  7",
                "groups:          1", "size of htm_out: 1.0 kB", "indexing time:   1.2 s",
                "open:            " + (temp.path() / "htm_out" / "index.htm").string(), ""}));
}
