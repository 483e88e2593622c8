#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Animation;
class Animator;

// The animator phase: animators, then legacy clip players, each in creation order.
class AnimatorSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Add(Animator& animator);
  void Add(Animation& animation);
  void Animate() override;

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
