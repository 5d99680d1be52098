#include "staging/input_copies.h"

#include <gtest/gtest.h>

#include <map>

#include "files/file_identity.h"
#include "files/text.h"
#include "test_support/program_folder_fixture.h"

using Lines = std::vector<std::string>;
using NameMap = std::map<std::string, std::string>;

namespace {

// Seeds txt_in with files whose content is their own name, copies and renames
// them, and maps each name of txt_wrk to its content (the input's name).
NameMap work_files_after_copy(ProgramFolderFixture& f, const Lines& input_names) {
  for (const auto& name : input_names) f.write("txt_in/" + name, name);
  f.make_folder("txt_wrk");
  f.run.input_count = static_cast<int>(input_names.size());
  copy_inputs_to_work_names(f.run, f.shell);
  NameMap result;
  for (const auto& name : f.files_in("txt_wrk/")) result[name] = f.read("txt_wrk/" + name);
  return result;
}

}  // namespace

TEST(InputCopies, EveryCopyTakesItsWorkName) {
  struct Case {
    const char* input;
    const char* work;
  } cases[] = {
      {"Report 2024.txt", "Report_2024.txt"},
      {"page_1.txt", "file_page_1.txt"},
      {"Page-One.TXT", "file_Page_One.TXT"},  // the tail keeps its case
      {"notes.txt.bak.txt", "notes.txt.bak.txt"},
      {"\xC3\xBC"
       "ber.txt",
       "__ber.txt"},  // one "_" per UTF-8 byte
      {"PAGE_X.txt", "file_PAGE_X.txt"},
      {"Plain9.txt", "Plain9.txt"},
      {"my notes.txt copy.txt", "my_notes.txt copy.txt"},  // a blank in the tail
      {"a b.txt", "a_b.txt"},  // three names cleaning alike, in listing order
      {"a-b.txt", "a_b_2.txt"},
      {"a.b.txt", "a_b_3.txt"},
      {" lead.txt", "lead.txt"},              // blanks around the name
      {"q\"uote.txt", "q_uote.txt"},          // a double quote
      {"back\\slash.txt", "back_slash.txt"},  // a backslash is no folder separator
      {"..\\..\\up.txt", "______up.txt"},
      {"x.txt\"y.txt", "x.txt_y.txt"},
      {"x>y.txt:.txt", "x_y.txt:.txt"},  // no new name holding ":" in a command line
      {"a&b.txt*?.txt", "a_b.txt*?.txt"},
  };
  Lines inputs;
  NameMap expected;
  for (const auto& c : cases) {
    inputs.push_back(c.input);
    expected[c.work] = c.input;
  }
  ProgramFolderFixture f;
  EXPECT_EQ(work_files_after_copy(f, inputs), expected);
  for (const auto& [work, input] : expected) {  // the run notes each input name
    auto noted = f.run.input_names.find(work);
    EXPECT_EQ(noted == f.run.input_names.end() ? work : noted->second, trim_blanks(input)) << work;
  }
  EXPECT_EQ(f.files_in("txt_in/").size(), inputs.size());
  for (const auto& name : inputs) {  // copies, never second names of the user's files
    EXPECT_EQ(stored_file_names(f.path() / "txt_in" / name), 1u) << name;
  }
  EXPECT_EQ(f.run.page_pad, "000");
  EXPECT_EQ(f.tree().size(),
            inputs.size() * 2 + 4)  // two folders, two listings; nothing went elsewhere
      << testing::PrintToString(f.tree());
}

TEST(InputCopies, NamesEqualButForCaseAreBothKept) {
  ProgramFolderFixture f;
  NameMap after = work_files_after_copy(f, {"A.txt", "a.txt"});
  EXPECT_EQ(after, (NameMap{{"A.txt", "A.txt"}, {"a_2.txt", "a.txt"}}));
}

TEST(InputCopies, CleanNamesRunNoRename) {
  ProgramFolderFixture f;
  NameMap after = work_files_after_copy(f, {"one.txt", "Two_2.txt"});
  EXPECT_EQ(after, (NameMap{{"Two_2.txt", "Two_2.txt"}, {"one.txt", "one.txt"}}));
  EXPECT_EQ(f.run.page_pad, "00");
  for (const auto& line : f.console.lines()) EXPECT_EQ(line.find("rename"), std::string::npos);
}
