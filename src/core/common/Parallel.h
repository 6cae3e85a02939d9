#pragma once
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace dorove {

// Threads worth starting for work that divides freely: one per core, at most eight.
inline int DefaultThreadCount() {
  const unsigned n = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(n, 1u, 8u));
}

// Runs task(0) .. task(n - 1), task(0) on the calling thread and the others on threads
// of their own, and returns when all have ended. A task that cannot get a thread runs on
// the calling thread. The first exception of a task (in task order) is thrown again here
// after every task has ended.
template <class Task>
void RunParallel(std::size_t n, Task&& task) {
  if (n == 0) return;
  if (n == 1) {
    task(std::size_t{0});
    return;
  }
  std::vector<std::exception_ptr> errors(n);
  auto guarded = [&](std::size_t i) {
    try {
      task(i);
    } catch (...) {
      errors[i] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(n - 1);
  std::size_t started = 1;
  try {
    for (; started < n; ++started) threads.emplace_back(guarded, started);
  } catch (...) {
    // No more threads (or no memory for one): the rest run here.
  }
  guarded(0);
  for (std::size_t i = started; i < n; ++i) guarded(i);
  for (auto& t : threads) t.join();
  for (auto& e : errors)
    if (e) std::rethrow_exception(e);
}

}  // namespace dorove
