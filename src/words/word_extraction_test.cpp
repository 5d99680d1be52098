/*
 * Two written pages go through extract_words, and the test checks every stored occurrence in store
 * order as page name, line, position and word, then which pages hold words.
 */
#include "words/word_extraction.h"

#include <gtest/gtest.h>

#include "test_support/word_fixture.h"

namespace {

// Each occurrence as "page line pos word".
std::vector<std::string> occurrences(WordStore& store) {
  // Walks store.found in its stored order and takes each word's text from the table by the
  // occurrence's word number.
  std::vector<std::string> found;
  store.found.for_each([&](const FoundWord& w) {
    found.push_back(store.pages[w.page] + " " + std::to_string(w.line) + " " +
                    std::to_string(w.pos) + " " + store.words.word(w.word));
  });
  return found;
}

TEST(WordExtractionTest, FindsTheWordsOfEveryPageInDocumentOrder) {
  WordFixture f;
  f.write_lines("page_01.htm", {"<br>Hello world, this is text.", "<script>", "var abc;",
                                "</script>", "<br>&nbsp;&nbsp;  indented", "<br>open <a"});
  // "href=x" lies inside the tag carried over from page 1, so it yields nothing. In the second
  // line the quotes around "end" go and its start moves from 9 to 10, so "The" starts at 15.
  f.write_lines("page_02.htm", {"href=x", "<br>the \"end\" The"});
  WordStore store(f.folder, 1 << 20);
  extract_words(f.shell, store);

  EXPECT_EQ(occurrences(store), (std::vector<std::string>{
                                    "page_01.htm 1 5 Hello",
                                    "page_01.htm 1 11 world,",
                                    "page_01.htm 1 18 this",
                                    "page_01.htm 1 26 text.",
                                    "page_01.htm 5 19 indented",
                                    "page_01.htm 6 5 open",
                                    // The tag opened on page 1 closes at the first ">"
                                    // of page 2's second line.
                                    "page_02.htm 2 5 the",
                                    "page_02.htm 2 10 end",
                                    "page_02.htm 2 15 The",
                                }));
  // Each page index appears once, in page order, because both pages give words.
  EXPECT_EQ(store.pages_with_words, (std::vector<std::uint32_t>{0, 1}));
}

}  // namespace
