#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/gameplay/runner/BaseBehavior.h"
#include "game/gameplay/motion/SplitController.h"

namespace pruxa {

// The roller: she rides in the split pose, a drag turns her left and right, she speeds up, and leaning more
// than a fixed amount fails the level.
class RollerBehavior : public BaseBehavior {
 public:
  static constexpr float kMinUpDot = 0.9f;  // a lean of about 25.84 degrees

  float Sensitivity = 1;
  float Acceleration = 1;
  float MaxSpeed = 32;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 private:
  engine::Ref<SplitController> splitController_;
  engine::Quaternion defaultRotation_ = engine::Quaternion::Identity();
};

}  // namespace pruxa
