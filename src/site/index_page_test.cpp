/*
 * Checks that the index page is built from the run-wide list wrd_16.txt. Each distinct word text
 * gets one head, followed by one link per record on the key-word index page of that record's
 * group. The test also checks the tail of the page and the count file of group 1.
 */
#include "site/index_page.h"

#include <gtest/gtest.h>

#include "test_support/program_folder_fixture.h"
#include "test_support/zero_clock.h"

TEST(IndexPage, WritesThePageFromTheRunWideList) {
  ProgramFolderFixture f;
  f.write("wrd_16.txt",
          "\"id00000001\",\"    1\",\"page_1.htm\",\"         1\",\"     5\",\"Air\",\"1\"\r\n"
          "\"id00000002\",\"    1\",\"page_1.htm\",\"         1\",\"     1\",\"sea\",\"1\"\r\n"
          "\"id00000002\",\"    2\",\"page_3.htm\",\"         1\",\"     1\",\"Sea\",\"2\"\r\n");
  f.write("wrd_12_1.txt",
          "\"page_1.htm\",\"         1\",\"     1\",\"sea\",\"id00000002\",\"1\"\r\n"
          "\"page_1.htm\",\"         1\",\"     5\",\"Air\",\"id00000001\",\"1\"\r\n");
  // The run-wide list holds three records, so the returned count is 3.
  EXPECT_EQ(write_index_page(f.run, f.folder, ZeroClock()), 3);
  std::string page = f.read("index.htm");
  // Only the text from the first word head onward is compared, so the page head stays out of the
  // check.
  std::string tail = page.substr(page.find("Air\r\n"));
  EXPECT_EQ(
      tail,
      "Air\r\n"
      "&nbsp;&nbsp;<a href=\"i_1.htm#id00000001\" id=\"id00000001\">(i_1,&nbsp;&nbsp;1)</a>\r\n"
      "<br>\r\n"
      "sea\r\n"
      "&nbsp;&nbsp;<a href=\"i_1.htm#id00000002\" id=\"id00000002\">(i_1,&nbsp;&nbsp;1)</a>\r\n"
      "&nbsp;&nbsp;<a href=\"i_2.htm#id00000002\" id=\"id00000002\">(i_2)</a>\r\n"
      "</body>\r\n</html>\r\n");
  // Group 1's count file is written as a side effect of the same call.
  EXPECT_EQ(f.read("wrd_11_1_count.txt"), "---------- WRD_11_1.TXT: 1\r\n");
}
