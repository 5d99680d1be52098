#include "worklists/prepared_lines.h"

#include <gtest/gtest.h>

TEST(BodyLine, FindsTheLineThatOpensTheBody) {
  struct Case {
    const char* line;
    bool body;
  };
  const Case cases[] = {
      {"<br><body>", true},
      {"<BR><BODY bgcolor=white>", true},
      {"<body>", true},
      {"<br><   body>", true},             // only blanks between "<" and "body"
      {"<br>< \tbody>", false},            // a tab is not a blank
      {"<br></body>", false},              // "/" stands between
      {"<br>somebody said", false},        // "body" inside text
      {"<br><title>body</title>", false},  // the next "<" comes after "body"
      {"body <br>", false},                // no "<" before "body"
      {"<br>no tag here", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_body_line(c.line), c.body) << c.line;
}

TEST(BodyLine, FindsTheBodyEndInAnyCase) {
  EXPECT_TRUE(holds_body_end("<br></body>"));
  EXPECT_TRUE(holds_body_end("text </BODY></html>"));
  EXPECT_TRUE(holds_body_end("</Body>"));
  EXPECT_FALSE(holds_body_end("<br><body>"));
  EXPECT_FALSE(holds_body_end("</bod y>"));
}
