#include "engine/assets/AssetWorker.h"

#include <exception>

#include "engine/core/Dispatcher.h"

namespace engine {

AssetWorker& AssetWorker::Instance() {
  // The dispatcher queue must outlive the worker, which may still post while it stops.
  static bool queueFirst = (Dispatcher::Pending(), true);
  (void)queueFirst;
  static AssetWorker worker;
  return worker;
}

AssetWorker::AssetWorker() : thread_([this] { Run(); }) {}

AssetWorker::~AssetWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void AssetWorker::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void AssetWorker::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      job();
    } catch (const std::exception&) {
      // A job reports its own failures through the dispatcher; nothing may escape the thread.
    }
  }
}

}  // namespace engine
