#include "words/word_extraction.h"

#include <gtest/gtest.h>

#include "test_support/word_fixture.h"

namespace {

TEST(WordExtractionTest, WritesWordRecordsAndTraceFiles) {
  WordFixture f;
  f.write_lines("page_01.htm", {"<br>Hello world, this is text.", "<script>", "var abc;",
                                "</script>", "<br>open <a"});
  f.write_lines("page_02.htm", {"href=x", "<br>the \"end\""});
  extract_words(f.progress, f.shell);

  EXPECT_EQ(f.lines("wrd_01.txt"),
            (std::vector<std::string>{
                R"("Hello","page_01.htm","         1","     5","Hello")",
                R"("world,","page_01.htm","         1","    11","world,")",
                R"("this","page_01.htm","         1","    18","this")",
                R"("text.","page_01.htm","         1","    26","text.")",
                R"("open","page_01.htm","         5","     5","open")",
                // The tag opened on page 1 closes at the first ">" of page 2's second line.
                R"("the","page_02.htm","         2","     5","the")",
                R"("end","page_02.htm","         2","    10","end")",
            }));
  const std::string rule(49, '=');
  EXPECT_EQ(
      f.lines("page_01.txt"),
      (std::vector<std::string>{rule, "<br>Hello world, this is text.", " 10           Hello",
                                " 17           world,", " 22           this", " 30           text.",
                                rule, "<br>open <a", " 9            open"}));
  EXPECT_EQ(f.lines("page_02.txt"),
            (std::vector<std::string>{rule, "<br>the \"end\"", " 8            the",
                                      " 13           end"}));
  EXPECT_EQ(f.progress.last_done, f.progress.last_total);
}

}  // namespace
