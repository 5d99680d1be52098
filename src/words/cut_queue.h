// Hands the words cut from the pages from the thread that reads and cuts the
// pages to the thread that counts them, in batches of whole lines. The queue
// holds a few batches at most, so the cutting thread never runs far ahead.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "words/tokenizer.h"

// Lines of one page that hold words, with their words in scan order.
struct CutLines {
  struct Line {
    std::uint32_t number = 0;  // 1-based line number in the page
    std::size_t words = 0;     // how many of `words` are the line's, after the lines before
  };
  std::uint32_t page = 0;
  std::vector<Line> lines;
  std::vector<Word> words;
};

class CutQueue {
 public:
  // Waits while the queue is full. False when the taking side has given up:
  // nothing more is wanted.
  bool push(CutLines batch) {
    std::unique_lock<std::mutex> lock(mutex_);
    space_.wait(lock, [&] { return batches_.size() < capacity || abandoned_; });
    if (abandoned_) return false;
    batches_.push_back(std::move(batch));
    filled_.notify_one();
    return true;
  }

  // No batch follows.
  void close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    filled_.notify_one();
  }

  // The taking side takes no more batches (it stops early).
  void abandon() {
    std::lock_guard<std::mutex> lock(mutex_);
    abandoned_ = true;
    batches_.clear();
    space_.notify_one();
  }

  // The next batch; nothing once the queue is closed and empty.
  std::optional<CutLines> pop() {
    std::unique_lock<std::mutex> lock(mutex_);
    filled_.wait(lock, [&] { return !batches_.empty() || closed_; });
    if (batches_.empty()) return std::nullopt;
    CutLines batch = std::move(batches_.front());
    batches_.pop_front();
    space_.notify_one();
    return batch;
  }

 private:
  static constexpr std::size_t capacity = 4;

  std::mutex mutex_;
  std::condition_variable space_;
  std::condition_variable filled_;
  std::deque<CutLines> batches_;
  bool closed_ = false;
  bool abandoned_ = false;
};
