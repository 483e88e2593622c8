#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The thread asset files are read on. Jobs run in submission order; they hand results to the main thread
// through the Dispatcher, never touching engine objects themselves.
class AssetWorker {
 public:
  static AssetWorker& Instance();
  void Submit(std::function<void()> job);

  AssetWorker();
  ~AssetWorker();
  AssetWorker(const AssetWorker&) = delete;
  AssetWorker& operator=(const AssetWorker&) = delete;

 private:
  void Run();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
