// Whole runs in a folder set up to make the program lose the user's files or
// reach outside the folder: links and folders planted where work files go, a
// link that leads back up, a read-only published base, the user's own files
// beside the program, and a console that cannot be written. None of it may
// cost a file outside the folder, a file of the user's or the published base.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "e2e/e2e_support.h"
#include "test_support/test_text.h"

namespace fs = std::filesystem;

namespace {

const char* const program = "www.example.com.exe";
const char* const answers = "1\n1\n1\n1\n\n\n";
const std::map<std::string, std::string> published_base = {{"index.htm", "the published base"}};

void seed_input_and_base(const TempFolder& folder) {
  folder.write("txt_in/a.txt", "Alpha beta\nGamma\n");
  folder.write("txt_in/b.txt", "River river sea\n");
  for (const auto& [name, bytes] : published_base) folder.write("htm_out/" + name, bytes);
}

bool base_kept(const TempFolder& folder) {
  return folder_bytes(folder.path() / "htm_out") == published_base;
}

// A new base was published in place of the seeded one.
bool base_rebuilt(const TempFolder& folder) {
  return folder.exists("htm_out/files_list.htm") && !base_kept(folder);
}

// The exit status of a shell command line.
int run_shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HostileFolderRun, ALeftoverLinkInAWorkFolderIsNeverWrittenThrough) {
  TempFolder folder;
  TempFolder outside;
  seed_input_and_base(folder);
  outside.write("target.bin", "outside");
  folder.make_folder("wrd_lists");
  fs::create_symlink(outside.path() / "target.bin", folder.path() / "wrd_lists/by_page_1.bin");
  ProgramRun run = run_program_in(folder, program, answers);
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_EQ(outside.read("target.bin"), "outside");
  EXPECT_FALSE(folder.exists("wrd_lists"));
  EXPECT_TRUE(base_rebuilt(folder));
}

// A folder or a link where a listing or list file is written: the run ends
// with the file's name and reason, and the published base stays.
TEST(HostileFolderRun, AWorkFileThatCannotBeWrittenEndsTheRunAndKeepsTheBase) {
  struct Case {
    const char* name;
    bool as_link;
    const char* reason;
  };
  const Case cases[] = {
      {"dir_02.txt", false, "It is a folder"},
      {"dir_03.txt", false, "It is a folder"},
      {"txt_wrk.list", false, "It is a folder"},
      {"check_01.txt", false, "It is a folder"},
      {"txt_file.txt", false, "It is a folder"},
      {"txt_file.list", false, "It is a folder"},
      {"dir_cur.txt", false, "It is a folder"},
      {"dir_02.txt", true, "It is a link, or it lies outside the program folder"},
      {"txt_wrk.list", true, "It is a link, or it lies outside the program folder"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    TempFolder outside;
    seed_input_and_base(folder);
    if (c.as_link) {
      outside.write("target.txt", "outside");
      fs::create_symlink(outside.path() / "target.txt", folder.path() / c.name);
    } else {
      folder.make_folder(c.name);
    }
    ProgramRun run = run_program_in(folder, program, answers);
    EXPECT_EQ(run.exit_status, 1) << c.name;
    EXPECT_NE(run.errors.find(std::string("Cannot write ") + c.name + ": " + c.reason),
              std::string::npos)
        << c.name << ": " << run.errors;
    EXPECT_TRUE(base_kept(folder)) << c.name;
    if (c.as_link) {
      EXPECT_EQ(outside.read("target.txt"), "outside") << c.name;
    }
  }
}

// Links in a work folder that lead back up, or out of the folder: the
// recursive listings of the clean-up list them without entering them.
TEST(HostileFolderRun, LinksToFoldersInAWorkFolderEndNoListing) {
  TempFolder folder;
  TempFolder outside;
  seed_input_and_base(folder);
  outside.write("deep/file.txt", "outside");
  folder.make_folder("htm_in");
  fs::create_directory_symlink(".", folder.path() / "htm_in/a");
  fs::create_directory_symlink(".", folder.path() / "htm_in/b");
  fs::create_directory_symlink(outside.path(), folder.path() / "htm_in/out");
  auto started = std::chrono::steady_clock::now();
  ProgramRun run = run_program_in(folder, program, answers);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_LT(fs::file_size(folder.path() / "dir_01.txt"), 4096u);
  EXPECT_EQ(outside.tree(), (std::vector<std::string>{"deep/", "deep/file.txt"}));
  EXPECT_TRUE(base_rebuilt(folder));
}

// Root may delete in a read-only folder; it runs the program as the user
// nobody instead, where the system lets it switch.
TEST(HostileFolderRun, AReadOnlyPublishedBaseStaysAndTheNextRunWorks) {
  TempFolder folder;
  seed_input_and_base(folder);
  ProgramUnderTest user = ProgramUnderTest::built();
  if (geteuid() == 0) {
    if (run_shell("command -v setpriv > /dev/null") != 0) GTEST_SKIP() << "no setpriv";
    ASSERT_EQ(run_shell("chown -R 65534:65534 '" + folder.path().string() + "'"), 0);
    user.launcher = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  }
  fs::permissions(folder.path() / "htm_out", fs::perms::owner_read | fs::perms::owner_exec |
                                                 fs::perms::group_read | fs::perms::others_read);
  ProgramRun run = run_program_in(folder, program, answers, user);
  fs::permissions(folder.path() / "htm_out", fs::perms::owner_all);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.errors.find("Cannot replace htm_out: Permission denied"), std::string::npos)
      << run.errors;
  EXPECT_TRUE(base_kept(folder));
  EXPECT_FALSE(folder.exists("htm_new"));

  ProgramRun next = run_program_in(folder, program, answers, user);
  EXPECT_EQ(next.exit_status, 0) << next.errors;
  EXPECT_TRUE(base_rebuilt(folder));
}

// The user's files beside the program, whatever their names, survive a run
// started through a link to one installed copy of the program, which stays
// as it is in its own folder.
TEST(HostileFolderRun, TheUsersFilesBesideTheProgramSurvive) {
  TempFolder installed;
  TempFolder folder;
  fs::copy_file(PROGRAM_EXE, installed.path() / program);
  seed_input_and_base(folder);
  const std::vector<std::string> mine = {
      "notes.txt",  "page.htm",      "site.html",      "todo.list",       "x.HTM",          "y.Txt",
      "my.htm.bak", "Htm_Out/a.htm", "htm_new~/b.htm", "dir_01.txt.keep", "check_notes.txt"};
  for (const auto& name : mine) folder.write(name, "the user's " + name);
  fs::create_symlink(installed.path() / program, folder.path() / program);
  std::string command = "cd '" + folder.path().string() + "' && printf '" + answers + "' | ./" +
                        program + " > /dev/null 2> /dev/null";
  EXPECT_EQ(run_shell(command), 0);
  for (const auto& name : mine) EXPECT_EQ(folder.read(name), "the user's " + name) << name;
  EXPECT_TRUE(base_rebuilt(folder));
  EXPECT_FALSE(folder.exists("work_files.list"));
  EXPECT_EQ(installed.tree(), std::vector<std::string>{program});
}

// Standard output on a full disk, or closed: the run ends with status 1
// before it publishes anything.
TEST(HostileFolderRun, AConsoleThatCannotBeWrittenEndsTheRun) {
  struct Case {
    const char* output;
    const char* message;
  };
  const Case cases[] = {{"> /dev/full", "Cannot write standard output: No space left on device"},
                        {">&-", "Standard output is closed."}};
  for (const Case& c : cases) {
    TempFolder folder;
    seed_input_and_base(folder);
    fs::copy_file(PROGRAM_EXE, folder.path() / program);
    std::string command = "cd '" + folder.path().string() + "' && printf '" + answers + "' | ./" +
                          program + " " + c.output + " 2> ../" + folder.path().filename().string() +
                          ".err";
    EXPECT_EQ(run_shell(command), 1) << c.output;
    fs::path errors = folder.path().string() + ".err";
    EXPECT_NE(file_bytes(errors).find(c.message), std::string::npos) << file_bytes(errors);
    fs::remove(errors);
    EXPECT_TRUE(base_kept(folder)) << c.output;
  }
}

}  // namespace
