#include "files/program_folder.h"

#include <gtest/gtest.h>

#include "files/file_identity.h"
#include "files/text.h"
#include "test_support/program_folder_fixture.h"

class ProgramFolderTest : public ::testing::Test, public ProgramFolderFixture {};

TEST_F(ProgramFolderTest, ResolvesEachComponentWithoutRegardToCase) {
  temp.write("Htm_In/Page.HTM", "x");
  EXPECT_EQ(folder.resolve("htm_in\\page.htm"), temp.path() / "Htm_In" / "Page.HTM");
  EXPECT_EQ(folder.resolve("HTM_IN/new.txt"), temp.path() / "Htm_In" / "new.txt");
  EXPECT_EQ(folder.resolve("txt_wrk\\"), temp.path() / "txt_wrk");
}

TEST_F(ProgramFolderTest, ExactMatchWinsOverCaseVariant) {
  temp.write("a.txt", "lower");
  temp.write("A.txt", "upper");
  EXPECT_EQ(folder.resolve("A.txt"), temp.path() / "A.txt");
  EXPECT_EQ(folder.resolve("a.TXT"), temp.path() / "A.txt");  // first in listing order
}

TEST_F(ProgramFolderTest, AbsolutePathsInsideResolveLowerCased) {
  temp.write("Sub/File.txt", "x");
  std::string lowered = host_text(temp.path() / "sub" / "file.txt");
  for (auto& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(folder.resolve(lowered), temp.path() / "Sub" / "File.txt");
}

TEST_F(ProgramFolderTest, NothingOutsideResolves) {
  for (const char* path : {"..\\x.txt", "a\\..\\..\\x.txt", "/etc/passwd", "C:\\x.txt", ""}) {
    EXPECT_FALSE(folder.resolve(path).has_value()) << path;
  }
}

TEST_F(ProgramFolderTest, LinksAreNotFollowed) {
  TempFolder outside;
  outside.write("secret.txt", "x");
  std::filesystem::create_directory_symlink(outside.path(), temp.path() / "door");
  std::filesystem::create_symlink(outside.path() / "secret.txt", temp.path() / "link.txt");
  EXPECT_FALSE(folder.resolve("door\\secret.txt").has_value());
  EXPECT_FALSE(folder.resolve("link.txt").has_value());
}

TEST_F(ProgramFolderTest, NameIndexFollowsOwnAndForeignChanges) {
  auto created = *folder.resolve("New.txt");
  std::ofstream stream;
  ASSERT_TRUE(folder.open_for_writing(created, stream, false));
  stream.close();
  EXPECT_EQ(folder.resolve("new.TXT"), temp.path() / "New.txt");
  ASSERT_TRUE(folder.remove_file(created));
  EXPECT_EQ(folder.resolve("new.TXT"), temp.path() / "new.TXT");
  temp.write("Foreign.txt", "x");
  EXPECT_EQ(folder.resolve("foreign.txt"), temp.path() / "Foreign.txt");
}

TEST_F(ProgramFolderTest, CopyReplacesTargetsButNeverEmptiesItsSource) {
  temp.write("short.txt", "ab\r\n");
  temp.write("long.txt", "a much longer old text\r\n");
  temp.write("empty.txt", "");
  auto host = [&](const char* name) { return *folder.resolve(name); };
  EXPECT_TRUE(folder.copy_file(host("short.txt"), host("long.txt")));
  EXPECT_EQ(temp.read("long.txt"), "ab\r\n");
  EXPECT_TRUE(folder.copy_file(host("empty.txt"), host("new.txt")));
  EXPECT_EQ(temp.read("new.txt"), "");
  EXPECT_EQ(folder.resolve("NEW.TXT"), temp.path() / "new.txt");
  EXPECT_FALSE(folder.copy_file(host("short.txt"), temp.path() / "." / "short.txt"));
  EXPECT_EQ(temp.read("short.txt"), "ab\r\n");
  EXPECT_FALSE(folder.copy_file(host("missing.txt"), host("other.txt")));
}

TEST(ProgramFolder, ListingOrderFoldsCaseThenRawBytes) {
  std::vector<std::string> names = {"b.txt", "B.txt", "a_b", "A.txt", "a.txt", "\xC3\xBC.txt"};
  std::sort(names.begin(), names.end(), case_folded_order);
  EXPECT_EQ(names,
            (std::vector<std::string>{"A.txt", "a.txt", "a_b", "B.txt", "b.txt", "\xC3\xBC.txt"}));
}

// A copy may share the source's storage; writing either name, from the start
// or at the end, must leave the other as it was.
TEST_F(ProgramFolderTest, CopiesChangeApartFromTheirSources) {
  temp.write("a.txt", "one");
  auto a = *folder.resolve("a.txt");
  auto b = *folder.resolve("b.txt");
  auto c = *folder.resolve("c.txt");
  ASSERT_TRUE(folder.copy_file(a, b));
  ASSERT_TRUE(folder.copy_file(a, c));
  std::ofstream stream;
  ASSERT_TRUE(folder.open_for_writing(a, stream, false));
  stream << "two";
  stream.close();
  ASSERT_TRUE(folder.open_for_writing(b, stream, true));
  stream << "+";
  stream.close();
  EXPECT_EQ(temp.read("a.txt"), "two");
  EXPECT_EQ(temp.read("b.txt"), "one+");
  EXPECT_EQ(temp.read("c.txt"), "one");
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(ProgramFolderTest, CopyOntoItsOwnCopyAndRenameBetweenCopies) {
  temp.write("a.txt", "one");
  auto a = *folder.resolve("a.txt");
  auto b = *folder.resolve("b.txt");
  ASSERT_TRUE(folder.copy_file(a, b));
  ASSERT_TRUE(folder.copy_file(b, a));
  EXPECT_EQ(temp.read("a.txt"), "one");
  ASSERT_TRUE(folder.rename(a, b));
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{"b.txt"}));
  EXPECT_EQ(temp.read("b.txt"), "one");
}

// Work files may share storage; a file of the user's txt_in never does.
TEST(ProgramFolder, CopiesOutOfTheInputFolderShareNoStorage) {
  TempFolder temp;
  temp.write("TXT_IN/a.txt", "user text");
  temp.write("work.txt", "work");
  ProgramFolder folder(temp.path());
  ASSERT_TRUE(folder.copy("txt_in\\a.txt", "copy.txt"));
  ASSERT_TRUE(folder.copy("work.txt", "work_copy.txt"));
  EXPECT_EQ(stored_file_names(temp.path() / "TXT_IN" / "a.txt"), 1u);
  EXPECT_EQ(stored_file_names(temp.path() / "copy.txt"), 1u);
  EXPECT_EQ(temp.read("copy.txt"), "user text");
  EXPECT_FALSE(same_stored_file(temp.path() / "work.txt", temp.path() / "TXT_IN" / "a.txt"));
}

// A second name of the running program's file, under the program's own name,
// stands for the program here: removing it must fail, as on Windows.
TEST(ProgramFolder, NeverRemovesTheRunningProgram) {
  auto program = running_program_file();
  ASSERT_TRUE(program);
  TempFolder temp;
  std::error_code ec;
  std::filesystem::create_hard_link(*program, temp.path() / program->filename(), ec);
  if (ec) GTEST_SKIP() << "no hard link to the test program here: " << ec.message();
  temp.write("other.htm", "work");
  ProgramFolder folder(temp.path());
  EXPECT_FALSE(folder.remove_file(temp.path() / program->filename()));
  EXPECT_TRUE(folder.remove_file(temp.path() / "other.htm"));
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{program->filename().string()}));
}
