#pragma once
#include "game/gameplay/runner/BaseBehavior.h"

namespace pruxa {

// The jump states: steering in the air; the flight itself belongs to the ramp.
class JumpBehavior : public BaseBehavior {
 public:
  float VerticalSensitivity = 1;
  float SnapSpeed = 0.2f;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace pruxa
