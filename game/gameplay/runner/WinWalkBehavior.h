#pragma once
#include "game/gameplay/runner/BaseBehavior.h"

namespace pruxa {

// The victory walk on the podium: forward, a stop, then back.
class WinWalkBehavior : public BaseBehavior {
 public:
  float ForwardSpeed = 2;
  float BackwardSpeed = -1;
  float BackwardSpeedUpDuration = 0.5f;
  float WalkTime = 1.5f;
  float WaitTime = 3;
  bool DisableRigs = false;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace pruxa
