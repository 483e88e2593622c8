#pragma once
#include <functional>

namespace engine {

// Hands work from other threads (HTTP worker, asset worker, SDK stand-in) to the main thread.
// Tasks run in post order at the frame-begin drain; a task posted during a drain runs at the next one.
class Dispatcher {
 public:
  static void Post(std::function<void()> task);
  static void Drain();       // main thread only; exceptions from tasks are logged
  static size_t Pending();
  static void Clear();
};

}  // namespace engine
