/*
 * Fixes the promotional page byte for byte for one code page and checks how its lines are built.
 * The page has 27 lines, and the 17 body lines sit as one block from the seventh line on. The code
 * page enters the charset of the third line.
 */
#include "params/promotional_page.h"

#include <gtest/gtest.h>

#include "html/promotional_page_text.h"
#include "test_support/program_folder_fixture.h"

// Every line of the page is written with CR LF, so the expected text spells out each line ending.
TEST(PromotionalPage, BytesOfThePage) {
  ProgramFolderFixture f;
  f.run.code_page = "UTF-8";
  write_promotional_page(f.run, f.shell);
  EXPECT_EQ(f.read("f_promote.htm"),
            "<html>\r\n"
            "<head>\r\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"
            "<title>advertising message</title>\r\n"
            "</head>\r\n"
            "<body>\r\n"
            "<br>\r\n"
            "<br> <b> PROMOTE YOUR BRAND WITH OUR PROGRAMS </b>\r\n"
            "<br>\r\n"
            "<br> Our programs are intended for companis who want to consolidate their brand "
            "through free distribution of the programs.\r\n"
            "<br> Advertising messages and search links in the programs are tailored to each "
            "customer individually.\r\n"
            "<br>\r\n"
            "<br> PLACEMENT OF ADVERTISING MESSAGES\r\n"
            "<br> The programs read advertising messages from the web address specified by the "
            "buyer when ordering.\r\n"
            "<br> Advertisement messages are placed in the all-words index and other output "
            "files.\r\n"
            "<br>\r\n"
            "<br> GOOGLE SEARCH PHRASES\r\n"
            "<br> The programs generate Google search strings for all words in the all-words "
            "index and target the web address specified by the buyer when ordering.\r\n"
            "<br>\r\n"
            "<br> Remember: the all-words index file is accessible while reading output file, "
            "just by double-clicking on any word.\r\n"
            "<br> More info at:\r\n"
            "<br> <a href=\"https://www.quorvane.example/\">https://www.quorvane.example/</a>\r\n"
            "<br>\r\n"
            "</body>\r\n"
            "<br>\r\n"
            "<br>\r\n"
            "</html>\r\n");
}

// Compares the line lists themselves, with no file, so the layout is checked apart from the
// writing.
TEST(PromotionalPage, BodyIsTheBlockOfSeventeenLines) {
  std::vector<std::string> page = promotional_page_lines("UTF-8");
  std::vector<std::string> body = promotional_body_lines();
  // 27 lines: six head lines up to and including <body>, the 17 body lines, then four closing
  // lines.
  ASSERT_EQ(page.size(), 27u);
  ASSERT_EQ(body.size(), 17u);
  EXPECT_TRUE(std::equal(body.begin(), body.end(), page.begin() + 6));
  // Another code page changes only what this check looks at: the charset in the meta line, which
  // is index 2, the third line.
  EXPECT_EQ(promotional_page_lines("Windows-1250")[2],
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Windows-1250\">");
}
