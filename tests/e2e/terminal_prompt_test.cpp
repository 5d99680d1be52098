// The key prompts on a real terminal: the program runs on a pseudo-terminal,
// keys are sent without Enter, and the terminal settings are checked after
// the program has ended.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#include "e2e/e2e_support.h"

namespace {

class TerminalRun {
 public:
  explicit TerminalRun(const TempFolder& folder) {
    std::filesystem::copy_file(PROGRAM_EXE, folder.path() / "www.example.com.exe");
    openpty(&master_, &slave_, nullptr, nullptr, nullptr);
    child_ = fork();
    if (child_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      for (int fd = 0; fd < 3; ++fd) dup2(slave_, fd);
      close(master_);
      if (chdir(folder.path().c_str()) == 0) execl("./www.example.com.exe", "./www.example.com.exe", nullptr);
      _exit(127);
    }
  }
  ~TerminalRun() {
    close(master_);
    close(slave_);
  }

  // Reads output until `text` has appeared (or a few seconds passed).
  bool wait_for(const std::string& text) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (output_.find(text, consumed_) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline || read_some() == Read::closed) return false;
    }
    consumed_ = output_.find(text, consumed_) + text.size();
    return true;
  }
  void send(const std::string& keys) { (void)!write(master_, keys.data(), keys.size()); }
  int wait_exit() {
    // The test keeps the terminal's other end open, so the end of the program
    // shows as its exit, not as the end of the output.
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(child_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) kill(child_, SIGKILL);
      read_some();
    }
    while (read_some() == Read::data) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& output() const { return output_; }
  termios settings() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
  }

 private:
  enum class Read { data, nothing_yet, closed };

  // Waits a little for output; `closed` once the program has ended.
  Read read_some() {
    pollfd ready{master_, POLLIN, 0};
    int polled = poll(&ready, 1, 200);
    if (polled == 0) return Read::nothing_yet;
    char bytes[4096];
    ssize_t count = polled < 0 ? -1 : read(master_, bytes, sizeof bytes);
    if (count <= 0) return Read::closed;
    output_.append(bytes, static_cast<std::size_t>(count));
    return Read::data;
  }

  int master_ = -1;
  int slave_ = -1;
  pid_t child_ = -1;
  std::string output_;
  std::size_t consumed_ = 0;
};

bool is_sane(const termios& settings) {
  return (settings.c_lflag & ICANON) != 0 && (settings.c_lflag & ECHO) != 0;
}

TEST(TerminalPrompt, KeyTakenWithoutEnterOtherKeysIgnoredNothingEchoed) {
  TempFolder folder;
  TerminalRun run(folder);
  ASSERT_TRUE(run.wait_for("<2> no, end"));
  run.send("x");
  run.send("1");
  ASSERT_TRUE(run.wait_for("<2> end"));
  run.send("2");
  EXPECT_EQ(run.wait_exit(), 0);
  const std::string& output = run.output();
  std::size_t prompt_end = output.find("<2> no, end") + 11;
  std::string between = output.substr(prompt_end, output.find("FONT CONSOLAS") - prompt_end);
  EXPECT_EQ(between.find_first_not_of("\r\n-"), std::string::npos) << "a typed key was echoed";
  EXPECT_EQ(output.find("<1> yes, continue"), output.rfind("<1> yes, continue"));
  EXPECT_NE(output.find("FONT CONSOLAS"), std::string::npos);
  EXPECT_TRUE(is_sane(run.settings()));
}

TEST(TerminalPrompt, CtrlCAtAPromptRestoresTheTerminal) {
  TempFolder folder;
  TerminalRun run(folder);
  ASSERT_TRUE(run.wait_for("<2> no, end"));
  run.send("\x03");
  EXPECT_EQ(run.wait_exit(), 130);
  EXPECT_TRUE(is_sane(run.settings()));
}

}  // namespace
