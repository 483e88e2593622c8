#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/gameplay/runner/BaseBehavior.h"
#include "game/ui/hints/BeamTutorialCanvasController.h"

namespace pruxa {

// The beam: she tips sideways like an inverted pendulum and the player drags against the tilt; tipping past
// the fail angle fails the level.
class BalanceBehavior : public BaseBehavior {
 public:
  static constexpr int kArmsLayer = 1;

  float ForwardSpeed = 4;
  float InputSensitivity = 0.5f;  // the first beam's; later beams use the fixed tuning
  float InputNonlinearity = 10;
  float GravityMultiplier = 0.1f;
  float FailAngle = 35;
  float MaxAngularVelocity = engine::Mathf::Infinity;
  float MaxStartVelocity = 10;

  float AngularVelocity() const { return angularVelocity_; }
  void GetRemoteConfigs();

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 private:
  engine::Quaternion defaultRotation_ = engine::Quaternion::Identity();
  float angularVelocity_ = 0;  // degrees per second
  engine::Ref<BeamTutorialCanvasController> tutorial_;  // the hint found on entering, if any
};

}  // namespace pruxa
