/*
 * Tests PageRendering on a program folder with two one-word pages, one in each group. The tests
 * check the page count, the kept and replaced files, rendering on two threads and stopping on a
 * folder failure.
 */
#include "render/page_rendering.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "test_support/program_folder_fixture.h"
#include "test_support/typed_lists.h"

namespace {

const std::string prepared_page = "<br><html>\r\n<br><body>\r\n<br>alpha\r\n<br></body>\r\n";

class GroupRendering : public ::testing::Test, public ProgramFolderFixture {
 protected:
  void SetUp() override {
    temp.make_folder("txt_in");  // as in every program folder; an empty listing would be reported
    temp.write("page_01.htm", prepared_page);
    temp.write("page_02.htm", prepared_page);
    temp.write("group_page_all_sort.txt", "page_01.htm\r\npage_02.htm\r\n");
    lists_writer_.by_page(1, {record("page_01.htm")});
    lists_writer_.by_page(2, {record("page_02.htm")});
    run.font_color = "red";
    run.font_size = "140%";
    run.find_word = true;
  }

  static NamedOccurrence record(const std::string& page) {
    return {page, 3, 5, "alpha", "id00000001", 1, "", 1};
  }

  WordLists lists_{folder};
  TypedListWriter lists_writer_{lists_};
};

TEST_F(GroupRendering, RenderedPagesReplaceThePreparedOnesWhichAreKept) {
  PageRendering rendering(run, lists_);
  rendering.render_pages();
  EXPECT_EQ(rendering.pages_rendered(), 2);
  const std::string rendered = temp.read("page_01_02.htm");
  EXPECT_NE(rendered.find("<span hidden id=\"id00000001\">"), std::string::npos);
  EXPECT_NE(rendered.find("<a href=\"page_02.htm\"> Next </a>"), std::string::npos);
  // Rendering alone only writes page_01_02.htm and leaves the prepared page untouched.
  EXPECT_EQ(temp.read("page_01.htm"), prepared_page);  // until the pages are replaced

  rendering.replace_prepared_pages(shell);
  EXPECT_EQ(temp.read("page_01.htm"), rendered);
  EXPECT_EQ(temp.read("page_01_01.htm"), prepared_page);
  EXPECT_EQ(temp.read("page_02_01.htm"), prepared_page);
  EXPECT_EQ(temp.read("page_02.htm"), temp.read("page_02_02.htm"));
  EXPECT_NE(temp.read("page_02.htm").find("<a href=\"i_2.htm#id00000001\">i</a>,"),
            std::string::npos);
  // Each copy command's output goes to out_null.list, so nothing reaches the console.
  EXPECT_TRUE(console.lines().empty());  // every command writes into a file
}

// Adds 38 pages to group 2, for 40 in all, so the two threads share the counter.
TEST_F(GroupRendering, TwoThreadsRenderEveryPageOnce) {
  for (int page = 3; page <= 40; ++page) {
    const std::string name = "page_" + std::to_string(page) + ".htm";
    temp.write(name, prepared_page);
    lists_writer_.by_page(2, {record(name)});
  }
  PageRendering rendering(run, lists_);
  std::thread helper([&] { rendering.render_pages(); });
  rendering.render_pages();
  helper.join();
  EXPECT_EQ(rendering.pages_rendered(), 40);
  rendering.replace_prepared_pages(shell);
  for (int page = 1; page <= 40; ++page) {
    // Only the first two pages use zero-padded names ("page_01"); the others are "page_3" to
    // "page_40".
    const std::string stem = "page_" + std::string(page < 3 ? "0" : "") + std::to_string(page);
    EXPECT_EQ(temp.read(stem + ".htm"), temp.read(stem + "_02.htm")) << stem;
    EXPECT_EQ(temp.read(stem + "_01.htm"), prepared_page) << stem;
  }
}

TEST_F(GroupRendering, AFailedFileOperationStopsTheRendering) {
  (void)folder.note(FileResult::failure("No space left on device"), "write", temp.path() / "x");
  PageRendering rendering(run, lists_);
  rendering.render_pages();
  EXPECT_EQ(rendering.pages_rendered(), 0);
}

}  // namespace
