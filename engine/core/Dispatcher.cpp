/*
 * Keeps a mutex-guarded queue of tasks that any thread may fill and Drain empties in batches.
 */
#include "engine/core/Dispatcher.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> tasks;
};
// Built on first use, so a Post during static initialisation of another source file still finds a
// live queue.
Queue& Q() {
  static Queue q;
  return q;
}
StaticReset reset([] { Dispatcher::Clear(); });
}  // namespace

void Dispatcher::Post(std::function<void()> task) {
  std::lock_guard lock(Q().mutex);
  Q().tasks.push_back(std::move(task));
}

void Dispatcher::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(Q().mutex);
    // Taking the whole batch under the lock lets tasks run unlocked, so a task can call Post
    // without deadlocking.
    batch.swap(Q().tasks);
  }
  for (auto& task : batch) {
    try {
      task();
    } catch (const std::exception& e) {
      Log::Exception(e, "Dispatcher");
    }
  }
}

size_t Dispatcher::Pending() {
  std::lock_guard lock(Q().mutex);
  return Q().tasks.size();
}

void Dispatcher::Clear() {
  std::lock_guard lock(Q().mutex);
  Q().tasks.clear();
}

}  // namespace engine
