#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// A flying reward icon: spreads out to its slot, then flies to its counter and goes.
class RewardAnimationManager : public engine::Component {
  ENGINE_TYPE(RewardAnimationManager)
 public:
  // After 0.3 + 0.1 i s moves to local (x, y, 0) in 0.3 s, then to the destination's position then in 1.5 s.
  void Animate(engine::Transform& destination, int x, int y, int i);
};

}  // namespace pruxa
