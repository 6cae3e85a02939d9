#pragma once
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace dorove {

// Threads worth starting for work that divides freely: one per core, at most eight.
inline int DefaultThreadCount() {
  const unsigned n = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(n, 1u, 8u));
}

// The exceptions of one parallel step's tasks, each kept until every task has ended.
class TaskErrors {
 public:
  explicit TaskErrors(std::size_t n) : errors_(n) {}

  template <class Task>
  void Guard(Task& task, std::size_t i) noexcept {
    try {
      task(i);
    } catch (...) {
      errors_[i] = std::current_exception();
    }
  }

  // The first exception in task order, if any, thrown again.
  void RethrowFirst() const {
    for (const auto& e : errors_)
      if (e) std::rethrow_exception(e);
  }

 private:
  std::vector<std::exception_ptr> errors_;
};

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
  TaskErrors errors(n);
  auto guarded = [&](std::size_t i) { errors.Guard(task, i); };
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
  errors.RethrowFirst();
}

// Helper threads kept for a series of parallel steps (the blocks of a large file), so
// that a step does not pay for starting threads: tens of microseconds each, and a
// million-case file takes some seventy steps. Run has RunParallel's contract.
class ThreadTeam {
 public:
  // At most size - 1 helpers, started by the first Run that needs them.
  explicit ThreadTeam(std::size_t size) : size_(std::max<std::size_t>(size, 1)) {}
  ThreadTeam(const ThreadTeam&) = delete;
  ThreadTeam& operator=(const ThreadTeam&) = delete;
  ~ThreadTeam() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : helpers_) t.join();
  }

  template <class Task>
  void Run(std::size_t n, Task&& task) {
    if (n == 0) return;
    if (n == 1) {
      task(std::size_t{0});
      return;
    }
    TaskErrors errors(n);
    const std::function<void(std::size_t)> guarded = [&](std::size_t i) { errors.Guard(task, i); };
    Hire(n - 1);
    const std::size_t helped = std::min(n - 1, helpers_.size());
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job_ = &guarded;
      jobHelpers_ = helped;
      pending_ = helped;
      ++generation_;
    }
    wake_.notify_all();
    // Tasks without a helper run here.
    guarded(0);
    for (std::size_t i = helped + 1; i < n; ++i) guarded(i);
    {
      std::unique_lock<std::mutex> lock(mutex_);
      done_.wait(lock, [this] { return pending_ == 0; });
      job_ = nullptr;
    }
    errors.RethrowFirst();
  }

 private:
  // Helpers up to `wanted` (and size - 1); a system that refuses a thread gets fewer.
  void Hire(std::size_t wanted) {
    wanted = std::min(wanted, size_ - 1);
    try {
      while (helpers_.size() < wanted) {
        const std::size_t index = helpers_.size() + 1;
        helpers_.emplace_back([this, index] { Work(index); });
      }
    } catch (const std::system_error&) {
      size_ = helpers_.size() + 1;
    }
  }

  // Helper `index` runs task(index) of every step that has that many helpers.
  void Work(std::size_t index) {
    std::size_t seen = 0;
    for (;;) {
      const std::function<void(std::size_t)>* job = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
        if (stop_) return;
        seen = generation_;
        if (index > jobHelpers_) continue;
        job = job_;
      }
      (*job)(index);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (--pending_ == 0) done_.notify_one();
      }
    }
  }

  std::size_t size_;
  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::size_t jobHelpers_ = 0;
  std::size_t pending_ = 0;
  std::size_t generation_ = 0;
  bool stop_ = false;
};

}  // namespace dorove
