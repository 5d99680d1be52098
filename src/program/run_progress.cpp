/*
 * Wraps a console so that a terminal keeps one progress line. A ticker thread redraws that line
 * every 250 ms from the step name and page counts the run sets, and every write through the
 * wrapper erases the line first. One mutex guards this state and each write to the inner console,
 * so the ticker's output and the run's output never interleave. finish stops and joins the ticker,
 * and the destructor calls it.
 */
#include "program/run_progress.h"

namespace {

constexpr auto redraw_interval = std::chrono::milliseconds(250);
// Back to the line's start and erase it.
constexpr std::string_view erase_line = "\r\x1b[K";

}  // namespace

RunProgress::RunProgress(Console& console) : ForwardingConsole(console) {
  // Off a terminal no thread starts, so draw_line never runs and only the text passed through
  // reaches the console.
  if (output_is_terminal()) ticker_ = std::thread([this] { keep_line_live(); });
}

RunProgress::~RunProgress() { finish(); }

void RunProgress::start_step(std::string name) {
  std::lock_guard<std::mutex> lock(mutex_);
  step_ = std::move(name);
  done_ = 0;
  total_ = 0;
  if (ticker_.joinable()) draw_line();
}

void RunProgress::write(std::string_view text) {
  std::lock_guard<std::mutex> lock(mutex_);
  clear_line();
  inner().write(text);
}

void RunProgress::pages_done(long long done, long long total) {
  std::lock_guard<std::mutex> lock(mutex_);
  done_ = done;
  total_ = total;
}

void RunProgress::finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    clear_line();
  }
  wake_.notify_all();
  if (ticker_.joinable()) ticker_.join();
}

double RunProgress::elapsed_seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void RunProgress::keep_line_live() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!wake_.wait_for(lock, redraw_interval, [this] { return stopping_; })) draw_line();
}

// "rendering pages: 120 of 1190 pages, 3 s"; caller holds the mutex.
void RunProgress::draw_line() {
  if (step_.empty()) return;
  std::string text = std::string(erase_line) + step_;
  if (total_ > 0) text += ": " + std::to_string(done_) + " of " + std::to_string(total_) + " pages";
  text += ", " + std::to_string(static_cast<long long>(elapsed_seconds())) + " s";
  inner().write(text);
  line_shown_ = true;
}

// Caller holds the mutex.
void RunProgress::clear_line() {
  if (!line_shown_) return;
  inner().write(erase_line);
  line_shown_ = false;
}
