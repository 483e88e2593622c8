/*
 * Steps a scene load through its progress values and hands the builder to the world once, when
 * both progress and permission allow; requested_ guards against a second request.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/World.h"

namespace engine {

AsyncOperation::AsyncOperation(World& world, std::string name, int buildIndex, std::function<void()> builder)
    : world_(&world), name_(std::move(name)), buildIndex_(buildIndex), builder_(std::move(builder)) {}

void AsyncOperation::SetAllowSceneActivation(bool allow) {
  allow_ = allow;
  if (allow_ && progress_ >= 0.9f && !requested_) Activate();
}

void AsyncOperation::Advance(int frames) {
  if (requested_ || frames <= 0) return;
  progress_ = frames == 1 ? 0.5f : 0.9f;
  if (frames >= 2 && allow_) Activate();
}

void AsyncOperation::Activate() {
  requested_ = true;
  // A weak reference lets the queued load outlive this operation; the builder is copied for the
  // same reason.
  std::weak_ptr<AsyncOperation> self = weak_from_this();
  world_->RequestSceneLoad(name_, buildIndex_, [self, builder = builder_] {
    auto finish = [&] {
      if (auto op = self.lock()) {
        op->progress_ = 1;
        op->done_ = true;
      }
    };
    try {
      if (builder) builder();
    } catch (...) {
      // A failed build also counts as done, so code waiting on IsDone does not hang.
      finish();
      throw;
    }
    finish();
  });
}

}  // namespace engine
