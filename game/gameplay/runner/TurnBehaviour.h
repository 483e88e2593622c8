#pragma once
#include "game/gameplay/runner/BaseBehavior.h"

namespace pruxa {

// The turn intro: the character turns to face the runway, then the level starts.
class TurnBehaviour : public BaseBehavior {
 public:
  float RotateDuration = 0.5f;
  float RotateDelay = 0;
  float SpeedDelay = 0.5f;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace pruxa
