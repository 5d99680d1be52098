#include "site/content_list.h"

#include <gtest/gtest.h>

#include "test_support/temp_folder.h"

namespace {

struct FixedClock : Clock {
  LocalTime now() const override { return {2024, 3, 7, 9, 5, 2}; }
};

std::string tail_of(const std::string& text, std::size_t lines) {
  std::size_t pos = text.size();
  for (std::size_t i = 0; i <= lines && pos != std::string::npos && pos > 0; ++i) {
    pos = text.rfind("\r\n", pos - 1);
  }
  return text.substr(pos + 2);
}

}  // namespace

TEST(ContentList, OneAnchoredLinkPerListedPageAfterTheDateAndTime) {
  TempFolder temp;
  temp.write("group_page_all_sort.txt", "page_01.htm\r\nPage_02.HTM\npage_03.htm");
  ProgramFolder folder(temp.path());
  ::Run run;
  write_content_list(run, folder, FixedClock());
  EXPECT_EQ(tail_of(temp.read("files_list.htm"), 9),
            "Date (mm-dd-yy) = 03-07-2024<br>\r\n"
            "Time (h:m:s)    = 09:05:02<br>\r\n"
            "<br>\r\n"
            "<a href=\"page_01.htm\"><span id = \"page_01.htm\" >page_01.htm</span></a><br>\r\n"
            "<a href=\"Page_02.HTM\"><span id = \"Page_02.HTM\" >Page_02.HTM</span></a><br>\r\n"
            "<a href=\"page_03.htm\"><span id = \"page_03.htm\" >page_03.htm</span></a><br>\r\n"
            "<br><br>\r\n</body>\r\n</html>\r\n");
}

TEST(ContentList, MissingPageListGivesNoLinkLines) {
  TempFolder temp;
  ProgramFolder folder(temp.path());
  ::Run run;
  write_content_list(run, folder, FixedClock());
  EXPECT_EQ(tail_of(temp.read("files_list.htm"), 5),
            "Time (h:m:s)    = 09:05:02<br>\r\n<br>\r\n<br><br>\r\n</body>\r\n</html>\r\n");
}
