/*
 * Tests write_content_list with a clock fixed at 2024-03-07 09:05:02. The tests compare the last
 * lines of the page after the block markers are removed.
 */
#include "site/content_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_support/program_folder_fixture.h"
#include "test_support/test_text.h"

namespace {

struct FixedClock : Clock {
  // The fixed time comes out as "03-07-2024" and "09:05:02" in the info block.
  LocalTime now() const override { return {2024, 3, 7, 9, 5, 2}; }
};

// The last `count` lines of the content list.
std::vector<std::string> last_lines(const ProgramFolderFixture& f, std::size_t count) {
  std::vector<std::string> lines = crlf_lines(without_blocks(f.read("files_list.htm")));
  // Capping the count at the number of lines keeps the start iterator inside the vector.
  return {lines.end() - static_cast<long>(std::min(count, lines.size())), lines.end()};
}

}  // namespace

TEST(ContentList, OneAnchoredLinkPerListedPageAfterTheDateAndTime) {
  ProgramFolderFixture f;
  // Names keep their case, and both CRLF and LF line ends are accepted, as is a last line with no
  // line end.
  f.write("group_page_all_sort.txt", "page_01.htm\r\nPage_02.HTM\npage_03.htm");
  write_content_list(f.run, f.folder, FixedClock());
  EXPECT_EQ(last_lines(f, 9),
            (std::vector<std::string>{
                "Date (mm-dd-yy) = 03-07-2024<br>",
                "Time (h:m:s)    = 09:05:02<br>",
                "<br>",
                "<a href=\"page_01.htm\"><span id = \"page_01.htm\" >page_01.htm</span></a><br>",
                "<a href=\"Page_02.HTM\"><span id = \"Page_02.HTM\" >Page_02.HTM</span></a><br>",
                "<a href=\"page_03.htm\"><span id = \"page_03.htm\" >page_03.htm</span></a><br>",
                "<br><br>",
                "</body>",
                "</html>",
            }));
}

TEST(ContentList, MissingPageListGivesNoLinkLines) {
  ProgramFolderFixture f;
  // Without group_page_all_sort.txt the "<br>" after the info block is followed directly by the
  // closing "<br><br>".
  write_content_list(f.run, f.folder, FixedClock());
  EXPECT_EQ(last_lines(f, 5), (std::vector<std::string>{"Time (h:m:s)    = 09:05:02<br>", "<br>",
                                                        "<br><br>", "</body>", "</html>"}));
}
