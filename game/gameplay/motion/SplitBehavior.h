#pragma once
#include "engine/core/Ref.h"
#include "game/gameplay/runner/BaseBehavior.h"
#include "game/gameplay/motion/SplitController.h"

namespace pruxa {

// The split rails: out of the runway logic (no corridor, no steps), speeding up, steered sideways, failing
// the level when she tips over.
class SplitBehavior : public BaseBehavior {
 public:
  float Acceleration = 0.5f;
  float MaxSpeed = 16;
  float VerticalSensitivity = 0.5f;
  float SnapSpeed = 0.1f;
  float FailAngle = 10;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 private:
  engine::Ref<SplitController> splitController_;
};

}  // namespace pruxa
