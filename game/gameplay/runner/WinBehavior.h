#pragma once
#include "game/gameplay/runner/BaseBehavior.h"

namespace pruxa {

// The win state: the character slows to a stop.
class WinBehavior : public BaseBehavior {
 public:
  bool DisableRigs = false;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace pruxa
