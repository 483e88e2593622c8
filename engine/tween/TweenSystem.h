#pragma once
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

// Runs a world's top-level tweens and delayed calls in their phase, in creation order.
class TweenSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  ~TweenSystem() override;

  void Add(std::shared_ptr<TweenCore> t);
  // Moves a top-level tween to another phase's list now, keeping it out of this frame's earlier passes.
  void SetPhase(TweenCore& t, UpdatePhase phase);

  // Top-level tweens whose target is exactly `target` (or, for the id overloads, whose id or target is `id`).
  int Kill(const Object& target, bool complete);
  int Kill(const void* id, bool complete);
  int Complete(const Object& target, bool withCallbacks);
  int Complete(const void* id, bool withCallbacks);
  bool IsTweening(const void* idOrTarget) const;
  int KillAll(bool complete);
  // Live top-level tweens.
  size_t Count() const;

  void FixedTweens() override;
  void Tweens() override;
  void LateTweens() override;
  void SceneUnloading() override;

 private:
  template <class F>
  int ForMatching(const void* key, bool idToo, F f);
  void Run(UpdatePhase phase, double scaledDt, double unscaledDt);
  bool Persistent(const TweenCore& t) const;

  std::vector<std::shared_ptr<TweenCore>> lists_[3];
};

}  // namespace engine
