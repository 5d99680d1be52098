#include "render/page_rendering.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "files/program_folder.h"
#include "test_support/scripted_console.h"
#include "test_support/temp_folder.h"
#include "test_support/typed_lists.h"

namespace {

const std::string prepared_page = "<br><html>\r\n<br><body>\r\n<br>alpha\r\n<br></body>\r\n";

class GroupRendering : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_.make_folder("txt_in");  // as in every program folder; an empty listing would be reported
    tmp_.write("page_01.htm", prepared_page);
    tmp_.write("page_02.htm", prepared_page);
    tmp_.write("group_page_all_sort.txt", "page_01.htm\r\npage_02.htm\r\n");
    lists_writer_.by_page(1, {record("page_01.htm")});
    lists_writer_.by_page(2, {record("page_02.htm")});
    run_.font_color = "red";
    run_.font_size = "140%";
    run_.find_word = true;
  }

  static NamedOccurrence record(const std::string& page) {
    return {page, 3, 5, "alpha", "id00000001", 1, "", 1};
  }

  TempFolder tmp_;
  ProgramFolder folder_{tmp_.path()};
  WordLists lists_{folder_};
  TypedListWriter lists_writer_{lists_};
  ScriptedConsole console_;
  Shell shell_{folder_, console_};
  ::Run run_;
};

TEST_F(GroupRendering, RenderedPagesReplaceThePreparedOnesWhichAreKept) {
  PageRendering rendering(run_, lists_);
  rendering.render_pages();
  EXPECT_EQ(rendering.pages_rendered(), 2);
  const std::string rendered = tmp_.read("page_01_02.htm");
  EXPECT_NE(rendered.find("<span hidden id=\"id00000001\">"), std::string::npos);
  EXPECT_NE(rendered.find("<a href=\"page_02.htm\"> Next </a>"), std::string::npos);
  EXPECT_EQ(tmp_.read("page_01.htm"), prepared_page);  // until the pages are replaced

  rendering.replace_prepared_pages(shell_);
  EXPECT_EQ(tmp_.read("page_01.htm"), rendered);
  EXPECT_EQ(tmp_.read("page_01_01.htm"), prepared_page);
  EXPECT_EQ(tmp_.read("page_02_01.htm"), prepared_page);
  EXPECT_EQ(tmp_.read("page_02.htm"), tmp_.read("page_02_02.htm"));
  EXPECT_NE(tmp_.read("page_02.htm").find("<a href=\"i_2.htm#id00000001\">i</a>,"),
            std::string::npos);
  EXPECT_TRUE(console_.lines().empty());  // every command writes into a file
}

TEST_F(GroupRendering, TwoThreadsRenderEveryPageOnce) {
  for (int page = 3; page <= 40; ++page) {
    const std::string name = "page_" + std::to_string(page) + ".htm";
    tmp_.write(name, prepared_page);
    lists_writer_.by_page(2, {record(name)});
  }
  PageRendering rendering(run_, lists_);
  std::thread helper([&] { rendering.render_pages(); });
  rendering.render_pages();
  helper.join();
  EXPECT_EQ(rendering.pages_rendered(), 40);
  rendering.replace_prepared_pages(shell_);
  for (int page = 1; page <= 40; ++page) {
    const std::string stem = "page_" + std::string(page < 3 ? "0" : "") + std::to_string(page);
    EXPECT_EQ(tmp_.read(stem + ".htm"), tmp_.read(stem + "_02.htm")) << stem;
    EXPECT_EQ(tmp_.read(stem + "_01.htm"), prepared_page) << stem;
  }
}

TEST_F(GroupRendering, AFailedFileOperationStopsTheRendering) {
  (void)folder_.note(FileResult::failure("No space left on device"), "write", tmp_.path() / "x");
  PageRendering rendering(run_, lists_);
  rendering.render_pages();
  EXPECT_EQ(rendering.pages_rendered(), 0);
}

}  // namespace
