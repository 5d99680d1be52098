/*
 * Drives the block cutter with real page lines, checking that the first break opens, a cut waits
 * for a full block, and close ends once.
 */
#include "html/flow_blocks.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"

TEST(FlowBlocks, OpensThenCutsEveryHundredLinesThenCloses) {
  TempFolder tmp;
  ProgramFolder folder(tmp.path());
  LineWriter out(folder, "page.htm");
  FlowBlocks blocks(out);
  EXPECT_EQ(blocks.close(), "");
  EXPECT_EQ(blocks.at_break(), "<div>");
  // The block opened at zero lines; 99 lines leave it one short, so the next break writes nothing
  // until the hundredth.
  for (std::size_t line = 1; line < lines_per_block; ++line) out.write("<br>");
  EXPECT_EQ(blocks.at_break(), "");
  out.write("<br>");
  EXPECT_EQ(blocks.at_break(), "</div><div>");
  EXPECT_EQ(blocks.at_break(), "");
  EXPECT_EQ(blocks.close(), "</div>");
  EXPECT_EQ(blocks.close(), "");
}
