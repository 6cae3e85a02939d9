#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/common/Parallel.h"

namespace dorove {
namespace {

// Step after step with more and fewer tasks than helpers: every task runs once a step,
// task 0 on the calling thread, and the step ends only when all have.
TEST(ThreadTeam, EveryTaskOnceAStep) {
  ThreadTeam team(3);
  const std::thread::id caller = std::this_thread::get_id();
  for (int step = 0; step < 500; ++step) {
    const size_t n = static_cast<size_t>(step % 7);
    std::vector<std::atomic<int>> runs(n);
    std::thread::id first;
    team.Run(n, [&](size_t i) {
      if (i == 0) first = std::this_thread::get_id();
      runs[i].fetch_add(1);
    });
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(runs[i].load(), 1) << "step " << step << ", task " << i;
    if (n > 0) {
      ASSERT_EQ(first, caller);
    }
  }
}

// The first failure in task order comes back after every task has ended; the team
// goes on working.
TEST(ThreadTeam, FirstFailureInTaskOrder) {
  ThreadTeam team(2);
  std::atomic<int> ended{0};
  try {
    team.Run(4, [&](size_t i) {
      ended.fetch_add(1);
      if (i == 3) throw std::runtime_error("three");
      if (i == 1) throw std::logic_error("one");
    });
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "one");
  }
  EXPECT_EQ(ended.load(), 4);
  int sum = 0;
  team.Run(1, [&](size_t) { sum = 7; });
  EXPECT_EQ(sum, 7);
}

}  // namespace
}  // namespace dorove
