/*
 * Tests the queue between a cutting thread and a taking thread: batches come out in push order
 * until close, and abandon releases a push that waits for room.
 */
#include "words/cut_queue.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace {

CutLines batch_of_page(std::uint32_t page) { return CutLines{page, {{1, 0}}, {}}; }

TEST(CutQueue, HandsTheBatchesOnInOrderUntilClosed) {
  CutQueue queue;
  auto cutting = std::async(std::launch::async, [&] {
    for (std::uint32_t page = 0; page < 50; ++page) EXPECT_TRUE(queue.push(batch_of_page(page)));
    queue.close();
  });
  std::vector<std::uint32_t> pages;
  while (std::optional<CutLines> batch = queue.pop()) pages.push_back(batch->page);
  cutting.get();
  ASSERT_EQ(pages.size(), 50u);
  for (std::uint32_t page = 0; page < 50; ++page) EXPECT_EQ(pages[page], page);
}

TEST(CutQueue, AbandoningReleasesTheCuttingThread) {
  CutQueue queue;
  auto cutting = std::async(std::launch::async, [&] {
    std::uint32_t page = 0;
    while (queue.push(batch_of_page(page))) ++page;
    return page;
  });
  // After one successful pop the cutting thread has pushed at least once; with a capacity of four
  // it then blocks or soon blocks, until abandon wakes it.
  ASSERT_TRUE(queue.pop().has_value());
  queue.abandon();
  EXPECT_GE(cutting.get(), 1u);  // it returned instead of waiting for room
}

}  // namespace
