/*
 * Checks web_search_url against a table of phrases and sites, and checks link_text on a plain
 * address and on one full of entities.
 */
#include "site/web_search_link.h"

#include <gtest/gtest.h>

// Blanks, non-ASCII bytes and URL characters such as '/', '?' and '=' pass through unchanged. Only
// % # & + " < > become %XX, in both the phrase and the site.
TEST(WebSearchLink, EncodesOnlyTheBytesThatChangeTheQueryOrLeaveTheAttribute) {
  struct Case {
    const char* phrase;
    const char* site;
    const char* url;
  } cases[] = {
      {"in the beginning ", "www.example.com",
       "http://www.google.com/search?q=in the beginning  site:www.example.com"},
      {"C# notes", "www.example.com",
       "http://www.google.com/search?q=C%23 notes site:www.example.com"},
      {"salt & pepper", "", "http://www.google.com/search?q=salt %26 pepper"},
      {"1+1", "", "http://www.google.com/search?q=1%2B1"},
      {"100%", "", "http://www.google.com/search?q=100%25"},
      {"\"quoted\" <b>", "", "http://www.google.com/search?q=%22quoted%22 %3Cb%3E"},
      {"über café", "", "http://www.google.com/search?q=über café"},
      {"x", "www.a.com/\"><script>",
       "http://www.google.com/search?q=x site:www.a.com/%22%3E%3Cscript%3E"},
      {"a&b", "www.x.com/?p=1&q=2#top",
       "http://www.google.com/search?q=a%26b site:www.x.com/?p=1%26q=2%23top"},
  };
  for (const auto& c : cases) EXPECT_EQ(web_search_url(c.phrase, c.site), c.url) << c.phrase;
}

TEST(WebSearchLink, AddressShownAsLinkTextGetsEntities) {
  EXPECT_EQ(link_text("www.example.com"), "www.example.com");
  // Each of & " < > becomes its entity, and every other character stays as it is.
  EXPECT_EQ(link_text("a.com/?x=1&y=\"<2>\""), "a.com/?x=1&amp;y=&quot;&lt;2&gt;&quot;");
}
