/*
 * Checks size_text at its unit edges and the exact summary lines, using a fixture folder that
 * holds a small htm_out.
 */
#include "program/run_summary.h"

#include <gtest/gtest.h>

#include "test_support/program_folder_fixture.h"

TEST(RunSummary, SizesInBytesKilobytesAndMegabytes) {
  EXPECT_EQ(size_text(0), "0 bytes");
  EXPECT_EQ(size_text(999), "999 bytes");
  EXPECT_EQ(size_text(142940), "142.9 kB");
  EXPECT_EQ(size_text(403812345), "403.8 MB");
}

TEST(RunSummary, CountsSizeOfHtmOutAndThePageToOpen) {
  ProgramFolderFixture f;
  f.write("htm_out/index.htm", std::string(600, 'x'));
  f.write("htm_out/page_01.htm", std::string(400, 'x'));
  ::Run& run = f.run;
  run.page_count = 2;
  run.word_count = 10;
  run.distinct_word_count = 7;
  run.group_count = 1;
  // 600 + 400 bytes make 1000, the kB threshold, shown as "1.0 kB"; 1.24 seconds rounds to "1.2
  // s"; each label is padded to the 17th column.
  EXPECT_EQ(run_summary(run, f.folder, 1.24),
            (std::vector<std::string>{
                "pages:           2", "words indexed:   10", "distinct words:  7",
                "groups:          1", "size of htm_out: 1.0 kB",
                "largest file:    index.htm, 600 bytes", "indexing time:   1.2 s",
                "open:            " + (f.path() / "htm_out" / "index.htm").string(), ""}));
}

TEST(RunSummary, NamesTheInputsThatAreNotUtf8) {
  ProgramFolderFixture f;
  f.run.not_utf8_inputs = {"latin1.txt", "old notes.txt"};
  std::vector<std::string> lines = run_summary(f.run, f.folder, 0);
  // The UTF-8 notices come last, in the order of not_utf8_inputs, just before the closing blank
  // line.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"not valid UTF-8, shown as bytes: latin1.txt",
                                      "not valid UTF-8, shown as bytes: old notes.txt", ""}));
}
