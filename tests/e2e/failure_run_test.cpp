// Whole runs that fail or are stopped from outside: a full disk, signals at
// several points of a larger run, two runs at once in one folder, a start
// from another folder and a link where a work folder belongs. Each leaves the
// published base as it was, and the next run builds what a clean run builds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <csignal>
#include <thread>

#include "e2e/e2e_support.h"

namespace fs = std::filesystem;

namespace {

const char* const program = "www.example.com.exe";
const char* const answers = "1\n1\n1\n1\n\n\n";
const std::map<std::string, std::string> published_base = {{"index.htm", "the published base"}};

// The program started in the background with `answers` on standard input,
// which stays open until close_input: the run waits at a prompt till then.
class BackgroundRun {
 public:
  BackgroundRun(const TempFolder& folder, const std::string& input) {
    fs::copy_file(PROGRAM_EXE, folder.path() / program, fs::copy_options::overwrite_existing);
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      dup2(pipe_ends[0], 0);
      int sink = open("/dev/null", O_WRONLY);
      dup2(sink, 1);
      dup2(sink, 2);
      close(pipe_ends[1]);
      if (chdir(folder.path().c_str()) == 0) execl(program, program, nullptr);
      _exit(127);
    }
    close(pipe_ends[0]);
    input_ = pipe_ends[1];
    (void)!write(input_, input.data(), input.size());
  }
  ~BackgroundRun() {
    close_input();
    if (child_ > 0) wait_status();
  }
  void close_input() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }
  void signal(int number) const { kill(child_, number); }
  // The exit status, or 128 plus the signal's number when the run was killed.
  int wait_status() {
    int status = 0;
    waitpid(child_, &status, 0);
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t child_ = -1;
  int input_ = -1;
};

void seed_published_base(const TempFolder& folder) {
  for (const auto& [name, bytes] : published_base) folder.write("htm_out/" + name, bytes);
}

// Enough text for a run of a second or so: 60 inputs of 300 lines.
void write_larger_input(const TempFolder& folder) {
  for (int file = 0; file < 60; ++file) {
    std::string text;
    for (int line = 0; line < 300; ++line) {
      for (int word = 0; word < 8; ++word) {
        text += "w" + std::to_string((file * 7919 + line * 31 + word * 17) % 5000) + " ";
      }
      text += "\n";
    }
    folder.write("txt_in/f" + std::to_string(file) + ".txt", text);
  }
}

struct Stop {
  int signal_number;
  int percent_of_run;
  int expected_status;
};

// Starts a run and sends it the signal after the given part of a full run's
// time; checks its status and that htm_out holds a whole base: the one
// published before, or (the signal came after publishing) the clean one.
void stop_a_run(const TempFolder& folder, const Stop& stop,
                std::chrono::steady_clock::duration full_run, const TempFolder& clean) {
  BackgroundRun run(folder, answers);
  std::this_thread::sleep_for(full_run * stop.percent_of_run / 100);
  run.signal(stop.signal_number);
  int status = run.wait_status();
  if (status != 0) {
    EXPECT_EQ(status, stop.expected_status) << stop.percent_of_run;
  }
  if (folder_bytes(folder.path() / "htm_out") == published_base) return;
  EXPECT_EQ(compare_htm_out(folder.path() / "htm_out", clean.path() / "htm_out"),
            std::vector<std::string>{})
      << stop.percent_of_run;
}

TEST(FailureRun, SignalsAtSeveralPointsLeaveThePublishedBaseAndTheNextRunBuildsAClean) {
  TempFolder clean;
  write_larger_input(clean);
  auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(run_program_in(clean, program, answers).exit_status, 0);
  auto full_run = std::chrono::steady_clock::now() - started;

  for (const Stop& stop : {Stop{SIGINT, 20, 130}, Stop{SIGTERM, 50, 143}, Stop{SIGKILL, 80, 137},
                           Stop{SIGKILL, 95, 137}}) {
    TempFolder folder;
    write_larger_input(folder);
    seed_published_base(folder);
    auto inputs = folder_bytes(folder.path() / "txt_in");
    stop_a_run(folder, stop, full_run, clean);
    ASSERT_EQ(run_program_in(folder, program, answers).exit_status, 0) << stop.percent_of_run;
    EXPECT_EQ(compare_htm_out(folder.path() / "htm_out", clean.path() / "htm_out"),
              std::vector<std::string>{})
        << stop.percent_of_run;
    EXPECT_EQ(top_level_names(folder.path()), top_level_names(clean.path()));
    EXPECT_EQ(folder_bytes(folder.path() / "txt_in"), inputs);
  }
}

TEST(FailureRun, SecondRunInTheSameFolderRefusesAndTouchesNothing) {
  TempFolder folder;
  folder.write("txt_in/a.txt", "Alpha beta\nGamma\n");
  BackgroundRun first(folder, "1\n1\n1\n");  // waits at the "number of files" prompt
  while (!folder.exists("txt_wrk")) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  auto before = folder.tree();

  fs::copy_file(PROGRAM_EXE, folder.path() / "www.other.com.exe");
  ProgramRun second = run_program_in(folder, "www.other.com.exe", answers);
  fs::remove(folder.path() / "www.other.com.exe");
  EXPECT_EQ(second.exit_status, 1);
  EXPECT_NE(second.errors.find("Another run of the program is working in"), std::string::npos)
      << second.errors;
  EXPECT_EQ(second.console, "");
  EXPECT_EQ(folder.tree(), before);
  first.close_input();
  EXPECT_EQ(first.wait_status(), 1);

  ProgramRun after = run_program_in(folder, program, answers);
  EXPECT_EQ(after.exit_status, 0) << "the lock outlived its run";
}

// A small file system of its own, mounted for the test where the system lets
// it (as root on Linux), else the test is skipped.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& at, const std::string& size) : at_(at) {
    fs::create_directories(at);
    mounted_ = mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount(at_.c_str());
  }
  bool mounted() const { return mounted_; }

 private:
  fs::path at_;
  bool mounted_ = false;
};

// The program, the larger input and the published base on the small disk.
void seed_small_disk(const fs::path& root) {
  TempFolder input;
  write_larger_input(input);
  fs::copy_file(PROGRAM_EXE, root / program);
  fs::copy(input.path() / "txt_in", root / "txt_in", fs::copy_options::recursive);
  fs::create_directories(root / "htm_out");
  for (const auto& [name, bytes] : published_base) {
    std::ofstream(root / "htm_out" / name, std::ios::binary) << bytes;
  }
}

// The disk fills up in an early phase, then in a later one.
TEST(FailureRun, FullDiskEndsWithStatusOneAndThePublishedBaseIntact) {
  for (const char* size : {"2m", "4m"}) {
    TempFolder outer;
    SmallDisk disk(outer.path() / "disk", size);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    fs::path root = outer.path() / "disk";
    seed_small_disk(root);
    std::string command = "cd '" + root.string() + "' && printf '1\\n1\\n1\\n1\\n\\n\\n' | ./" +
                          program + " > /dev/null 2> '" + outer.path().string() + "/errors'";
    int status = std::system(command.c_str());
    std::string errors = outer.read("errors");
    EXPECT_EQ(WEXITSTATUS(status), 1) << size;
    EXPECT_NE(errors.find("No space left on device"), std::string::npos) << errors;
    EXPECT_EQ(folder_bytes(root / "htm_out"), published_base) << size;
  }
}

TEST(FailureRun, StartedFromAnotherFolderItSaysWhereToStartAndWritesNothing) {
  TempFolder folder;
  folder.write("home/txt_in/a.txt", "some words\n");
  fs::copy_file(PROGRAM_EXE, folder.path() / "home" / program);
  std::string command = "cd '" + folder.path().string() + "' && ./home/" + program +
                        " < /dev/null > /dev/null 2> errors";
  int status = std::system(command.c_str());
  std::string errors = folder.read("errors");
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(errors.find(std::string("start ") + program + " from its own folder: " +
                        (folder.path() / "home").string()),
            std::string::npos)
      << errors;
  EXPECT_EQ(folder.tree(), (std::vector<std::string>{"errors", "home/", "home/txt_in/",
                                                     "home/txt_in/a.txt",
                                                     std::string("home/") + program}));
}

TEST(FailureRun, LinkOrFileWhereAWorkFolderBelongsStopsTheRun) {
  for (const char* name : {"htm_out", "htm_in", "htm_wrk", "wrd_lists", "wrd_spill"}) {
    for (bool as_link : {false, true}) {
      TempFolder folder;
      TempFolder elsewhere;
      folder.write("txt_in/a.txt", "some words\n");
      if (as_link)
        fs::create_directory_symlink(elsewhere.path(), folder.path() / name);
      else
        folder.write(name, "a plain file");
      auto before = folder.tree();
      ProgramRun run = run_program_in(folder, program, answers);
      EXPECT_EQ(run.exit_status, 1) << name << as_link;
      EXPECT_NE(run.errors.find("where the program needs a folder"), std::string::npos)
          << name << as_link;
      before.push_back(program);
      std::sort(before.begin(), before.end());
      EXPECT_EQ(folder.tree(), before) << name << as_link;
      EXPECT_EQ(elsewhere.tree(), std::vector<std::string>{}) << name;
    }
  }
}

}  // namespace
