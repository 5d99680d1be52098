// How the run shows its advance: the fixed lines "processed N%" (a blank line
// before the first), and on a terminal one more line, rewritten in place a
// few times a second, with the current step, its pages done of the total and
// the seconds since the indexing began. Off a terminal nothing else is
// printed. The live line is cleared before every other line and at the end.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "console/console.h"
#include "console/progress.h"

class RunProgress : public Progress {
 public:
  explicit RunProgress(Console& console);
  ~RunProgress() override;

  // A new step; its page count comes with its first pages_done.
  void start_step(std::string name);
  void reached(int percent) override;
  void pages_done(long long done, long long total) override;
  // Clears the live line and stops it.
  void finish();
  double elapsed_seconds() const;

 private:
  void keep_line_live();
  void draw_line();
  void clear_line();

  Console& console_;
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
