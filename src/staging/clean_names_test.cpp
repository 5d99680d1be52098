/*
 * Tests the work-name rules, the rename plan, converted page names and length fitting, mostly as
 * tables of inputs and expected outputs checked in a loop, plus the page pad width. Each table
 * check streams its input or description into the failure message, so a failing row can be found.
 */
#include "staging/clean_names.h"

#include <gtest/gtest.h>

#include "worklists/page_pad.h"

// The UTF-8 case is written as two adjacent literals because in "\xC3\xBCber" the escape would
// also take "b" and "e" as hex digits.
TEST(CleanNames, CleanStemKeepTailAndPrefix) {
  struct Case {
    const char* listed;
    const char* work;
  } cases[] = {
      {"Report 2024.txt", "Report_2024.txt"},
      {"page_1.txt", "file_page_1.txt"},
      {"Page-One.TXT", "file_Page_One.TXT"},  // the tail keeps its case
      {"a.b.txt", "a_b.txt"},                 // the first dot belongs to the stem
      {"notes.txt.bak.txt", "notes.txt.bak.txt"},
      {"\xC3\xBC"
       "ber.txt",
       "__ber.txt"},  // one "_" per UTF-8 byte
      {"PAGE_X.txt", "file_PAGE_X.txt"},
      {"PaGe_.txt", "file_PaGe_.txt"},
      {"page.txt", "page.txt"},                     // "page." is not the prefix
      {"  spaced name .txt  ", "spaced_name.txt"},  // blanks around the stem go first
      {"under_score9.txt", "under_score9.txt"},
      {"my notes.txt copy.txt", "my_notes.txt copy.txt"},
      {"q\"uote.txt", "q_uote.txt"},
      {"a.txt\"b\\c.txt", "a.txt_b_c.txt"},  // a tail never carries a quote or backslash
      {"dots..\\..\\x.txt", "dots______x.txt"},
      {"\x01\x7F\xFF.txt", "___.txt"},
  };
  // whole() joins stem and tail, so each check covers the prefix, the cleaned stem and the kept
  // tail at once.
  for (const auto& c : cases) EXPECT_EQ(work_name(c.listed).whole(), c.work) << c.listed;
}

TEST(CleanNames, TxtExtensionFoundInAnyCase) {
  // Positions are those of the original name, and of two ".txt" the first counts; "txt" without
  // its dot is no extension.
  EXPECT_EQ(txt_extension_position("a.TxT"), 1u);
  EXPECT_EQ(txt_extension_position("ab.txt.txt"), 2u);
  EXPECT_FALSE(holds_txt_extension("readme.md"));
  EXPECT_FALSE(holds_txt_extension("txt"));
}

// Trace of "numbered names skip taken ones": "a b.txt" finds "a_b.txt" and "a_b_2.txt" still
// waiting and takes "a_b_3.txt"; "a-b.txt" then finds that settled too and takes "a_b_4.txt"; the
// last two keep their names and give no renames.
TEST(CleanNames, PlanGivesEveryFileAFreeName) {
  using Listing = std::vector<std::string>;
  using Plan = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    Listing listing;
    Plan renames;
  } cases[] = {
      {"clean names stay", {"a.txt", "B2.txt"}, {}},
      {"lines without .txt are skipped", {"a b.md", "", "x y.txt"}, {{"x y.txt", "x_y.txt"}}},
      {"two names clean alike: the first listed keeps the plain name",
       {"a b.txt", "a-b.txt"},
       {{"a b.txt", "a_b.txt"}, {"a-b.txt", "a_b_2.txt"}}},
      {"a clean file keeps its name against a later one cleaning to it",
       {"a b.txt", "a_b.txt"},
       {{"a b.txt", "a_b_2.txt"}}},
      {"numbered names skip taken ones",
       {"a b.txt", "a-b.txt", "a_b.txt", "a_b_2.txt"},
       {{"a b.txt", "a_b_3.txt"}, {"a-b.txt", "a_b_4.txt"}}},
      {"names equal but for case: the later one is numbered",
       {"A.txt", "a.txt"},
       {{"a.txt", "a_2.txt"}}},
      {"case-blind clash after cleaning",
       {"A B.txt", "a-b.txt"},
       {{"A B.txt", "A_B.txt"}, {"a-b.txt", "a_b_2.txt"}}},
      {"prefix then number",
       {"page 1.txt", "page-1.txt"},
       {{"page 1.txt", "file_page_1.txt"}, {"page-1.txt", "file_page_1_2.txt"}}},
      {"the number goes before the tail",
       {"n a.txt.txt", "n-a.txt.txt"},
       {{"n a.txt.txt", "n_a.txt.txt"}, {"n-a.txt.txt", "n_a_2.txt.txt"}}},
      {"blanks around a listed name are dropped",
       {" x y.txt ", " z.txt"},
       {{" x y.txt ", "x_y.txt"}, {" z.txt", "z.txt"}}},
  };
  for (const auto& c : cases) {
    // Renames are turned into pairs so EXPECT_EQ can compare and print them.
    Plan planned;
    for (const auto& rename : plan_work_names(c.listing))
      planned.emplace_back(rename.from, rename.to);
    EXPECT_EQ(planned, c.renames) << c.what;
  }
}

// Applies the plan to the listing and plans again; the second plan must be empty. Here "a.txt"
// becomes "a_2.txt", "a-b.txt" becomes "a_b_2.txt" and "page_x.txt" becomes "file_page_x.txt", and
// none of these clash in the second pass.
TEST(CleanNames, PlanOfItsOwnResultIsEmpty) {
  std::vector<std::string> listing = {"A.txt", "a b.txt", "a-b.txt", "a.txt", "page_x.txt"};
  std::vector<std::string> after;
  auto renames = plan_work_names(listing);
  for (const auto& name : listing) {
    std::string final_name = name;
    // Each listed name appears at most once as a from, so the last match is the only one.
    for (const auto& rename : renames) {
      if (rename.from == name) final_name = rename.to;
    }
    after.push_back(final_name);
  }
  EXPECT_TRUE(plan_work_names(after).empty());
}

TEST(CleanNames, ConvertedPageNameAndNumbering) {
  EXPECT_EQ(converted_page_name("Report_2024.txt").whole(), "Report_2024.htm");
  // The page name keeps the work name's letter case and only drops the surrounding blanks.
  EXPECT_EQ(converted_page_name(" file_Page_One.TXT ").whole(), "file_Page_One.htm");
  EXPECT_EQ(converted_page_name("notes.txt.bak.txt").whole(), "notes.htm");
  auto taken = [](const std::string& name) { return name == "a.htm" || name == "a_2.htm"; };
  // "a.txt.txt" cuts at its first ".txt" to "a.htm"; with "a.htm" and "a_2.htm" taken the first
  // free one is "a_3.htm".
  EXPECT_EQ(first_free_name(converted_page_name("a.txt.txt"), taken), "a_3.htm");
}

TEST(CleanNames, NamesFitTheLimitByLosingTheEndOfTheStem) {
  // The last case expects 251 + 4 bytes, so longest_name_bytes is 255 here.
  std::string s(300, 's');
  struct Case {
    const char* what;
    SplitName name;
    std::string number;
    std::size_t limit;
    std::string fitted;
  } cases[] = {
      {"short names stay", {"abc", ".txt"}, "", 10, "abc.txt"},
      {"the stem loses its end", {"abcdefgh", ".txt"}, "", 10, "abcdef.txt"},
      {"room for the number", {"abcdefgh", ".txt"}, "_12", 10, "abc_12.txt"},
      {"a tail longer than the room loses its end too", {"ab", ".txt.long"}, "_2", 8, "_2.txt.l"},
      {"never inside a UTF-8 character",
       {"a", ".t\xC3\xBC\xC3\xBC"}, "", 5, ".t\xC3\xBC"},
      {"a long stem at the file system's limit", {s, ".txt"}, "", longest_name_bytes,
       std::string(251, 's') + ".txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fitted_name(c.name, c.number, c.limit), c.fitted) << c.what;
  }
}

// Trace: the first name prefixed is "file_page_" + 246 + ".txt", 260 bytes, so its stem is cut to
// 251 bytes. The second cleans to "page_" + 245 "x" + "_"; fitted without a number it equals the
// first's settled name, so it takes "_2" and its stem is cut to 249 bytes. The third is already
// 255 bytes and is not renamed.
TEST(CleanNames, LongNamesStayUniqueAndLeaveRoomForTheIntermediatePage) {
  std::string x(246, 'x');
  // Both clean to "page_" + 246 bytes; with "file_" in front they are too long.
  std::vector<std::string> listing = {"page_" + x + ".txt", "page_" + x.substr(1) + "-.txt",
                                      std::string(251, 's') + ".txt"};
  auto renames = plan_work_names(listing);
  ASSERT_EQ(renames.size(), 2u);
  EXPECT_EQ(renames[0].to, "file_page_" + x.substr(5) + ".txt");
  EXPECT_EQ(renames[1].to, "file_page_" + x.substr(7) + "_2.txt");
  // Both renamed files land exactly on the limit.
  for (const auto& rename : renames) EXPECT_EQ(rename.to.size(), longest_name_bytes);
  std::string page = first_free_name(converted_page_name(listing[2]),
                                     [](const std::string&) { return false; }, longest_page_name);
  // With longest_page_name 252 and ".htm" taking 4, the stem keeps 248 of its 251 bytes.
  EXPECT_EQ(page, std::string(248, 's') + ".htm");
}

// The table shows counts 0 and 1 giving the fallback; above that the width is 2 up to 10, grows by
// one after each further power of ten, and stays at 8 from 1000001 on.
TEST(PagePad, WidthFromCount) {
  struct Case {
    long long count;
    const char* pad;
  } cases[] = {{0, "keep"},          {1, "keep"},           {2, "00"},
               {10, "00"},           {11, "000"},           {100, "000"},
               {101, "0000"},        {1000, "0000"},        {1001, "00000"},
               {10001, "000000"},    {100000, "000000"},    {100001, "0000000"},
               {1000000, "0000000"}, {1000001, "00000000"}, {50000000000LL, "00000000"}};
  for (const auto& c : cases) EXPECT_EQ(page_pad_for_count(c.count, "keep"), c.pad) << c.count;
}
