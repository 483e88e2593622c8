/*
 * Runs the ride along the split rails, holding the split pose from entry to exit. Each update
 * checks the lean, raises the forward speed and then steers sideways.
 */
#include "game/gameplay/motion/SplitBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/gameplay/motion/MotionTerms.h"

namespace pruxa {

using engine::Quaternion;
using engine::Vector3;

void SplitBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
  BaseBehavior::OnStateEnter(animator, info, layer);
  splitController_ = animator.GetComponent<SplitController>();
  if (inputModule_) inputModule_->SetSensitivity(VerticalSensitivity);
  if (controller_) {
    controller_->UseBounds = false;
    controller_->StepEnabled = false;
    controller_->SnapSpeed = SnapSpeed;
  }
  if (splitController_) splitController_->EnableSplit();
}

void SplitBehavior::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (!controller_ || !transform_) return;
  // The angle is unsigned, so leaning forward, back or to either side counts alike; exactly
  // FailAngle still passes.
  if (Vector3::Angle(transform_->Up(), Vector3::Up()) > FailAngle) MotionTerms::FailLevel();
  MotionTerms::IncreaseSpeed(*controller_, Acceleration, MaxSpeed);
  SteerSideways();
}

void SplitBehavior::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (controller_) {
    // Goes back to identity rather than to a rotation saved on entry, as RollerBehavior does.
    controller_->Rotate(Quaternion::Inverse(controller_->Rotation()));
    controller_->StepEnabled = true;
  }
  if (splitController_) splitController_->DisableSplit();
}

}  // namespace pruxa
