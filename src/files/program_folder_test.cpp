#include "files/program_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_identity.h"
#include "files/folder_lock.h"
#include "files/line_file.h"
#include "files/text.h"
#include "test_support/program_folder_fixture.h"
#include "test_support/test_text.h"

namespace fs = std::filesystem;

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
  ASSERT_TRUE(folder.open_for_writing(created, stream, false).ok());
  stream.close();
  EXPECT_EQ(folder.resolve("new.TXT"), temp.path() / "New.txt");
  ASSERT_TRUE(folder.remove_file(created).ok());
  EXPECT_EQ(folder.resolve("new.TXT"), temp.path() / "new.TXT");
  temp.write("Foreign.txt", "x");
  EXPECT_EQ(folder.resolve("foreign.txt"), temp.path() / "Foreign.txt");
}

TEST_F(ProgramFolderTest, CopyReplacesTargetsButNeverEmptiesItsSource) {
  temp.write("short.txt", "ab\r\n");
  temp.write("long.txt", "a much longer old text\r\n");
  temp.write("empty.txt", "");
  auto host = [&](const char* name) { return *folder.resolve(name); };
  EXPECT_TRUE(folder.copy_file(host("short.txt"), host("long.txt")).ok());
  EXPECT_EQ(temp.read("long.txt"), "ab\r\n");
  EXPECT_TRUE(folder.copy_file(host("empty.txt"), host("new.txt")).ok());
  EXPECT_EQ(temp.read("new.txt"), "");
  EXPECT_EQ(folder.resolve("NEW.TXT"), temp.path() / "new.txt");
  EXPECT_FALSE(folder.copy_file(host("short.txt"), temp.path() / "." / "short.txt").ok());
  EXPECT_EQ(temp.read("short.txt"), "ab\r\n");
  EXPECT_FALSE(folder.copy_file(host("missing.txt"), host("other.txt")).ok());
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
  ASSERT_TRUE(folder.copy_file(a, b).ok());
  ASSERT_TRUE(folder.copy_file(a, c).ok());
  std::ofstream stream;
  ASSERT_TRUE(folder.open_for_writing(a, stream, false).ok());
  stream << "two";
  stream.close();
  ASSERT_TRUE(folder.open_for_writing(b, stream, true).ok());
  stream << "+";
  stream.close();
  EXPECT_EQ(temp.read("a.txt"), "two");
  EXPECT_EQ(temp.read("b.txt"), "one+");
  EXPECT_EQ(temp.read("c.txt"), "one");
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
}

// The stored file behind a name (its inode).
ino_t stored_file_number(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// A file with bytes written anew is a new file (no truncation, which some
// disks answer with a write to the disk at the close), unless it is
// read-only: then it stays, for the write to fail or not as the system says.
TEST_F(ProgramFolderTest, RewritingMakesANewFileButLeavesReadOnlyFilesInPlace) {
  temp.write("out.list", "old output");
  temp.write("kept.txt", "old");
  const fs::path out = *folder.resolve("out.list");
  const fs::path kept = *folder.resolve("kept.txt");
  fs::permissions(kept, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const ino_t out_before = stored_file_number(out);
  const ino_t kept_before = stored_file_number(kept);
  std::ifstream still_open(out);  // keeps the old inode from being reused at once
  std::ofstream stream;
  ASSERT_TRUE(folder.open_for_writing(out, stream, false).ok());
  stream << "new";
  stream.close();
  EXPECT_EQ(temp.read("out.list"), "new");
  EXPECT_NE(stored_file_number(out), out_before);
  (void)folder.open_for_writing(kept, stream, false);  // succeeds only for root
  stream.close();
  EXPECT_EQ(stored_file_number(kept), kept_before);
}

TEST_F(ProgramFolderTest, CopyOntoItsOwnCopyAndRenameBetweenCopies) {
  temp.write("a.txt", "one");
  auto a = *folder.resolve("a.txt");
  auto b = *folder.resolve("b.txt");
  ASSERT_TRUE(folder.copy_file(a, b).ok());
  ASSERT_TRUE(folder.copy_file(b, a).ok());
  EXPECT_EQ(temp.read("a.txt"), "one");
  ASSERT_TRUE(folder.rename(a, b).ok());
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{"b.txt"}));
  EXPECT_EQ(temp.read("b.txt"), "one");
}

TEST(ProgramFolder, PublishingPutsTheFreshFolderInPlaceAndRemovesTheOldOne) {
  TempFolder temp;
  ProgramFolder folder(temp.path());
  const auto fresh = temp.path() / "htm_new";
  const auto published = temp.path() / "htm_out";
  temp.write("htm_new/a.htm", "first");
  ASSERT_TRUE(folder.publish_folder(fresh, published).ok());
  temp.write("htm_new/b.htm", "second");
  ASSERT_TRUE(folder.publish_folder(fresh, published).ok());
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{"htm_out/", "htm_out/b.htm"}));
  EXPECT_EQ(folder.failure(), std::nullopt);
}

// A publish that cannot happen leaves what is published and no new base.
TEST(ProgramFolder, PublishingOverAFileFailsKeepsTheFileAndDropsTheNewBase) {
  TempFolder temp;
  ProgramFolder folder(temp.path());
  temp.write("htm_new/a.htm", "new");
  temp.write("htm_out", "a file of the user's");
  FileResult result = folder.publish_folder(temp.path() / "htm_new", temp.path() / "htm_out");
  EXPECT_EQ(result.kind(), FileResult::Kind::failed);
  EXPECT_EQ(folder.failure(), "Cannot replace htm_out: It is not a folder");
  EXPECT_EQ(temp.tree(), std::vector<std::string>{"htm_out"});
  EXPECT_EQ(temp.read("htm_out"), "a file of the user's");
}

// Root may delete in any folder, so the read-only folder is a user's test.
TEST(ProgramFolder, PublishingOverAReadOnlyBaseFailsAndKeepsIt) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores a folder's permissions";
  TempFolder temp;
  ProgramFolder folder(temp.path());
  temp.write("htm_new/a.htm", "new");
  temp.write("htm_out/a.htm", "old");
  fs::permissions(temp.path() / "htm_out", fs::perms::owner_read | fs::perms::owner_exec);
  FileResult result = folder.publish_folder(temp.path() / "htm_new", temp.path() / "htm_out");
  fs::permissions(temp.path() / "htm_out", fs::perms::owner_all);
  EXPECT_EQ(folder.failure(), "Cannot replace htm_out: Permission denied");
  EXPECT_EQ(result.kind(), FileResult::Kind::failed);
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{"htm_out/", "htm_out/a.htm"}));
  EXPECT_EQ(temp.read("htm_out/a.htm"), "old");
}

// The states a publish in three renames can be stopped in, each made whole;
// a folder named like the one set aside that no run recorded is the user's.
TEST(ProgramFolder, AnInterruptedPublishLeavesAWholeBase) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> files;
    bool recorded;
    std::vector<std::string> tree_after;
  };
  const Case cases[] = {
      // the fresh base set aside, the old one still published
      {{{"htm_new~/a.htm", "new"}, {"htm_out/a.htm", "old"}}, true, {"htm_out/", "htm_out/a.htm"}},
      // the old base moved off, the fresh one not yet in place
      {{{"htm_new~/a.htm", "new"}, {"htm_new/a.htm", "old"}},
       true,
       {"htm_new/", "htm_new/a.htm", "htm_out/", "htm_out/a.htm"}},
      // no publish was stopped: the folder is the user's
      {{{"htm_new~/a.htm", "mine"}, {"htm_out/a.htm", "old"}},
       false,
       {"htm_new~/", "htm_new~/a.htm", "htm_out/", "htm_out/a.htm"}},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    for (const auto& [name, bytes] : c.files) temp.write(name, bytes);
    if (c.recorded) temp.write("made.list", "htm_new~\r\n");
    ProgramFolder folder(temp.path());
    ASSERT_TRUE(folder.keep_record_of_made_files("made.list").ok());
    folder.finish_interrupted_publish(temp.path() / "htm_new", temp.path() / "htm_out");
    folder.end_record_of_made_files();
    EXPECT_EQ(temp.tree(), c.tree_after);
  }
}

// What a run writes at the top of the folder is recorded before it is made,
// kept for the next run, and the record goes once its files are deleted; a
// file of the user's is never in it.
TEST(ProgramFolder, RecordsTheFilesItMakesAtTheTopForTheNextRun) {
  TempFolder temp;
  temp.write("notes.txt", "the user's");
  temp.make_folder("sub");
  {
    ProgramFolder folder(temp.path());
    ASSERT_TRUE(folder.keep_record_of_made_files("made.list").ok());
    LineWriter(folder, "page_1.htm").write("made");
    LineWriter(folder, "sub/inner.txt").write("below the top");
    EXPECT_TRUE(folder.made_here(temp.path() / "page_1.htm"));
    EXPECT_FALSE(folder.made_here(temp.path() / "notes.txt"));
  }
  EXPECT_EQ(crlf_lines(temp.read("made.list")), std::vector<std::string>{"page_1.htm"});
  ProgramFolder next(temp.path());
  ASSERT_TRUE(next.keep_record_of_made_files("made.list").ok());
  EXPECT_TRUE(next.made_here(temp.path() / "page_1.htm"));
  ASSERT_TRUE(next.remove_file(temp.path() / "page_1.htm").ok());
  EXPECT_FALSE(next.made_here(temp.path() / "page_1.htm"));
  next.end_record_of_made_files();
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{"notes.txt", "sub/", "sub/inner.txt"}));
}

// A link left where a file is written is refused, never followed, whether
// the file is made anew, appended to or copied onto.
TEST(ProgramFolder, NeverWritesThroughALink) {
  TempFolder temp;
  TempFolder outside;
  outside.write("target.txt", "outside");
  fs::create_symlink(outside.path() / "target.txt", temp.path() / "a.txt");
  temp.write("b.txt", "source");
  ProgramFolder folder(temp.path());
  const fs::path link = temp.path() / "a.txt";
  for (bool append : {false, true}) {
    std::ofstream stream;
    EXPECT_EQ(folder.open_for_writing(link, stream, append).reason(), "It is a link");
  }
  EXPECT_EQ(folder.copy_file(temp.path() / "b.txt", link).reason(), "It is a link");
  EXPECT_EQ(folder.failure(), "Cannot write a.txt: It is a link");
  EXPECT_EQ(outside.read("target.txt"), "outside");
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST(FolderLock, OneHolderAtATimeAndFreeAgainWhenItEnds) {
  TempFolder temp;
  temp.write("www.example.com.exe", "program");
  const auto program = temp.path() / "www.example.com.exe";
  {
    FolderLock first(temp.path(), program);
    EXPECT_TRUE(first.held());
    FolderLock second(temp.path(), program);
    EXPECT_FALSE(second.held());
  }
  FolderLock again(temp.path(), program);
  EXPECT_TRUE(again.held());
  EXPECT_EQ(temp.tree(), std::vector<std::string>{"www.example.com.exe"});
}

// Work files may share storage; a file of the user's txt_in never does.
TEST(ProgramFolder, CopiesOutOfTheInputFolderShareNoStorage) {
  TempFolder temp;
  temp.write("TXT_IN/a.txt", "user text");
  temp.write("work.txt", "work");
  ProgramFolder folder(temp.path());
  ASSERT_TRUE(folder.copy("txt_in\\a.txt", "copy.txt").ok());
  ASSERT_TRUE(folder.copy("work.txt", "work_copy.txt").ok());
  EXPECT_EQ(stored_file_names(temp.path() / "TXT_IN" / "a.txt"), 1u);
  EXPECT_EQ(stored_file_names(temp.path() / "copy.txt"), 1u);
  EXPECT_EQ(temp.read("copy.txt"), "user text");
  EXPECT_TRUE(same_stored_file(temp.path() / "work.txt", temp.path() / "work_copy.txt"));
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
  EXPECT_TRUE(folder.is_own_program(temp.path() / program->filename()));
  EXPECT_FALSE(folder.remove_file(temp.path() / program->filename()).ok());
  EXPECT_TRUE(folder.remove_file(temp.path() / "other.htm").ok());
  EXPECT_EQ(temp.tree(), (std::vector<std::string>{program->filename().string()}));
}
