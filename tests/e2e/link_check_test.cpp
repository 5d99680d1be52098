/*
 * Tries the link checker on a small hand-built folder whose broken links are known, then on the
 * recorded expected document bases of the golden runs.
 */
#include "e2e/link_check_support.h"

#include <gtest/gtest.h>

#include <fstream>

#include "test_support/temp_folder.h"

TEST(LinkCheck, FindsMissingFilesAndFragments) {
  TempFolder folder;
  folder.write("a.htm",
               "<a href=\"b.htm#x\">ok</a><a href=\"b.htm#y\">bad</a><span id = \"here\" >"
               "<a href=\"#here\">ok</a><a href=\"c.htm\">bad</a>"
               "<a href=\"http://www.google.com/search?q=a b\">remote</a>");
  folder.write("b.htm", "<span id=\"x\"></span>");
  // b.htm has no id "y" and c.htm does not exist; the remote link is skipped despite its space,
  // and "#here" resolves to a.htm's own id despite the spaces around '='.
  EXPECT_EQ(broken_links(folder.path()), (std::vector<std::string>{"a.htm: b.htm#y", "a.htm: c.htm"}));
}

TEST(LinkCheck, GoldenDocumentBasesHaveNoBrokenLinks) {
  for (const char* run : {"single-file", "three-files-two-groups", "long-lines-comma-target"}) {
    auto folder = std::filesystem::path(GOLDEN_ROOT) / run / "expected/htm_out";
    EXPECT_EQ(broken_links(folder), std::vector<std::string>{}) << run;
  }
}
