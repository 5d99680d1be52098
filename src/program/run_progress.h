// How the run shows its advance. The phases' own lines ("processed N%") pass
// through it to the console; on a terminal it adds one line, rewritten in
// place a few times a second, with the current step, its pages done of the
// total where known, and the seconds since the indexing began. The live line
// is erased before every other output and at the end; off a terminal nothing
// is added.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "console/forwarding_console.h"

class RunProgress : public ForwardingConsole {
 public:
  explicit RunProgress(Console& console);
  ~RunProgress() override;

  void write(std::string_view text) override;

  // A new step; its page count comes with its first pages_done.
  void start_step(std::string name);
  // `done` of `total` pages of the current step are finished.
  void pages_done(long long done, long long total);
  // Erases the live line and stops it.
  void finish();
  double elapsed_seconds() const;

 private:
  void keep_line_live();
  void draw_line();
  void clear_line();

  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool line_shown_ = false;
  std::string step_;
  long long done_ = 0;
  long long total_ = 0;
  std::thread ticker_;
};
