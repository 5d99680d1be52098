/*
 * Checks that a FileSpool with a 10-byte budget writes each file's lines in order, each ending in
 * "\r\n", replaces what a file held before, and leaves a file with no lines existing but empty.
 */
#include "words/file_spool.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"

namespace {

TEST(FileSpoolTest, KeepsTheOrderOfEachFileOverManyFlushes) {
  TempFolder temp;
  ProgramFolder folder(temp.path());
  temp.write("b.txt", "old\r\n");
  {
    // A budget of 10 bytes flushes after nearly every line.
    FileSpool spool(folder, {"a.txt", "b.txt", "c.txt"}, 10);
    for (int i = 1; i <= 4; ++i) {
      spool.write(0, "a" + std::to_string(i));
      spool.write(1, "b" + std::to_string(i) + "...");
    }
  }
  EXPECT_EQ(temp.read("a.txt"), "a1\r\na2\r\na3\r\na4\r\n");
  EXPECT_EQ(temp.read("b.txt"), "b1...\r\nb2...\r\nb3...\r\nb4...\r\n");
  EXPECT_TRUE(temp.exists("c.txt"));
  EXPECT_EQ(temp.read("c.txt"), "");
}

}  // namespace
