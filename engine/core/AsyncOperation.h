#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class World;

// An asynchronous scene load: progress 0 on the request frame, 0.5 and 0.9 on the next two; the scene is
// activated at the end of the 0.9 frame (or of the frame activation is allowed in), then done at 1.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  AsyncOperation(World& world, std::string name, int buildIndex, std::function<void()> builder);

  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool AllowSceneActivation() const { return allow_; }
  void SetAllowSceneActivation(bool allow);

  // SceneManager use: moves the load on by the frames since the request.
  void Advance(int framesSinceRequest);
  bool ActivationRequested() const { return requested_; }

 private:
  void Activate();

  World* world_;
  std::string name_;
  int buildIndex_;
  std::function<void()> builder_;
  float progress_ = 0;
  bool allow_ = true;
  bool requested_ = false;
  bool done_ = false;
};

}  // namespace engine
