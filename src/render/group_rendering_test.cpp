/*
 * The fixture sets up a program folder with two prepared pages, each the only page of its own
 * group's list "wrd_24_<group>.txt". Each list holds one occurrence of "alpha", and a sorted page
 * list names both pages in order. The tests check render_group's swap of prepared and rendered
 * pages, and check what prepare_rendering builds in the "wrd_24" work folder. Each test calls
 * prepare_rendering before render_group.
 */
#include "render/group_rendering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/program_folder.h"
#include "files/quoted_record.h"
#include "test_support/scripted_console.h"
#include "test_support/temp_folder.h"

namespace {

// Every line begins with "<br>", so "<br><body>" counts as the body line.
const std::string prepared_page = "<br><html>\r\n<br><body>\r\n<br>alpha\r\n<br></body>\r\n";

class GroupRendering : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_.make_folder("txt_in");  // as in every program folder; an empty listing would be reported
    tmp_.write("page_01.htm", prepared_page);
    tmp_.write("page_02.htm", prepared_page);
    tmp_.write("group_page_all_sort.txt", "page_01.htm\r\npage_02.htm\r\n");
    tmp_.write("wrd_24_1.txt", record("page_01.htm") + "\r\n");
    tmp_.write("wrd_24_2.txt", record("page_02.htm") + "\r\n");
    run_.font_color = "red";
    run_.font_size = "140%";
    run_.find_word = true;
  }

  static std::string record(const std::string& page) {
    return format_record({page, "         3", "     5", "alpha", "id00000001", "1", "", "1"});
  }

  TempFolder tmp_;
  ProgramFolder folder_{tmp_.path()};
  ScriptedConsole console_;
  Shell shell_{folder_, console_};
  ::Run run_;
};

TEST_F(GroupRendering, RenderedPageReplacesThePreparedOneWhichIsKept) {
  prepare_rendering(shell_);
  render_group(run_, shell_, 1);
  const std::string rendered = tmp_.read("page_01_02.htm");
  // With find_word on, the link list follows the word span.
  EXPECT_NE(rendered.find("<span hidden id=\"id00000001\">"), std::string::npos);
  // page_01 is first in the sorted list, so it gets only a Next link.
  EXPECT_NE(rendered.find("<a href=\"page_02.htm\"> Next </a>"), std::string::npos);
  EXPECT_EQ(tmp_.read("page_01.htm"), rendered);
  EXPECT_EQ(tmp_.read("page_01_01.htm"), prepared_page);
  // Rendering group 1 leaves group 2's page untouched.
  EXPECT_EQ(tmp_.read("page_02.htm"), prepared_page);  // another group's page

  render_group(run_, shell_, 2);
  EXPECT_EQ(tmp_.read("page_02_01.htm"), prepared_page);
  EXPECT_EQ(tmp_.read("page_02.htm"), tmp_.read("page_02_02.htm"));
  // The index link carries the group number given to render_group.
  EXPECT_NE(tmp_.read("page_02.htm").find("<a href=\"i_2.htm#id00000001\">i</a>,"),
            std::string::npos);
}

TEST_F(GroupRendering, PreparationMakesTheWorkFolderWithTheLists) {
  prepare_rendering(shell_);
  EXPECT_EQ(tmp_.read("wrd_24/wrd_24_1.txt"), record("page_01.htm") + "\r\n");
  EXPECT_EQ(tmp_.read("wrd_24/wrd_24_2.txt"), record("page_02.htm") + "\r\n");
  EXPECT_EQ(tmp_.read("wrd_24_1.txt"), record("page_01.htm") + "\r\n");
  // Every copy writes into out_null.list, so the console stays empty.
  EXPECT_TRUE(console_.lines().empty());  // every command writes into a file
}

TEST_F(GroupRendering, PreparationEmptiesAnEarlierWorkFolderOfItsTextFiles) {
  tmp_.write("wrd_24/old.txt", "stale\r\n");
  tmp_.write("wrd_24/wrd_24_3.txt", "stale\r\n");
  tmp_.write("wrd_24/kept.htm", "other\r\n");
  prepare_rendering(shell_);
  EXPECT_FALSE(tmp_.exists("wrd_24/old.txt"));
  EXPECT_FALSE(tmp_.exists("wrd_24/f_01.txt"));
  EXPECT_FALSE(tmp_.exists("wrd_24/wrd_24_3.txt"));
  // Only text files are cleared from the work folder.
  EXPECT_TRUE(tmp_.exists("wrd_24/kept.htm"));
  EXPECT_TRUE(tmp_.exists("wrd_24/wrd_24_2.txt"));
}

TEST_F(GroupRendering, GroupsLeaveTheWorkFolderAlone) {
  prepare_rendering(shell_);
  render_group(run_, shell_, 1);
  tmp_.write("wrd_24/later.txt", "x\r\n");
  render_group(run_, shell_, 2);
  // A group's rendering neither clears nor refills the work folder.
  EXPECT_TRUE(tmp_.exists("wrd_24/later.txt"));
}

}  // namespace
