// The staging phases in their run order, on inputs that tend to get lost.
#include <gtest/gtest.h>

#include <set>

#include "staging/input_conversion.h"
#include "staging/input_copies.h"
#include "staging/page_staging.h"
#include "staging/work_folders.h"
#include "test_support/program_folder_fixture.h"

using Lines = std::vector<std::string>;

TEST(StagingSequence, NoInputIsLost) {
  // Names that differ only in letter case, carry quotes, a backslash, blanks, a double extension,
  // a page-like name or non-ASCII bytes with an upper-case extension: each must still become its
  // own staged page.
  Lines inputs = {"A.txt",   "a.txt",   "empty.txt", "cr.txt",     "q\"uote.txt", "back\\slash.txt",
                  "a b.txt", "a-b.txt", "a.txt.txt", "page_1.txt", "Page 1.txt",  "\xC3\xBC.TXT"};
  ProgramFolderFixture f({"1", ""});
  std::set<std::string> texts;
  for (const auto& name : inputs) {
    std::string text = name == "empty.txt" ? "" : "text of " + name + "\r";
    if (name == "cr.txt") text = "one\rtwo\r";
    f.write("txt_in/" + name, text);
    // The expected page body: each lone CR comes out as CR LF and an empty input stays empty, so
    // "one\rtwo\r" is expected as "one\r\ntwo\r\n".
    texts.insert(text == "one\rtwo\r" ? "one\r\ntwo\r\n" : text.empty() ? "" : text + "\n");
  }
  // The phases run in this order, each working on the folders and run values the one before left.
  prepare_work_folders(f.run, f.console, f.shell);
  copy_inputs_to_work_names(f.run, f.shell);
  convert_inputs_to_pages(f.run, f.console, f.shell);
  stage_pages_and_ask_target(f.run, f.console, f.shell);

  EXPECT_EQ(f.run.input_count, static_cast<int>(inputs.size()));
  Lines pages = f.files_in("htm_in/");
  ASSERT_EQ(pages.size(), inputs.size()) << testing::PrintToString(pages);
  std::set<std::string> staged;
  for (const auto& name : pages) {
    // Every staged page name may hold only ASCII letters, digits, underscore and dot.
    EXPECT_EQ(
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_."),
        std::string::npos)
        << name;
    std::string page = f.read("htm_in/" + name);
    // The body starts after the 7 bytes of "<pre>\r\n" and ends before "</pre>\r\n".
    std::size_t start = page.find("<pre>\r\n") + 7;
    staged.insert(page.substr(start, page.find("</pre>\r\n") - start));
  }
  EXPECT_EQ(staged, texts);
  // Staging leaves every input in txt_in.
  EXPECT_EQ(f.files_in("txt_in/").size(), inputs.size());
}
