/*
 * Runs the roller ride: the split pose is switched on at entry, each update speeds the body up and
 * turns it by the drag, and the exit undoes both pose and turning. The rotation saved on entry is
 * what the exit returns to.
 */
#include "game/gameplay/motion/RollerBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/gameplay/motion/MotionTerms.h"

namespace pruxa {

using engine::Quaternion;
using engine::Vector3;

void RollerBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
  BaseBehavior::OnStateEnter(animator, info, layer);
  splitController_ = animator.GetComponent<SplitController>();
  if (controller_) {
    controller_->UseBounds = false;
    controller_->StepEnabled = false;
    defaultRotation_ = controller_->Rotation();
  }
  if (splitController_) splitController_->EnableSplit();
}

void RollerBehavior::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (!controller_ || !transform_) return;
  const float steer = (inputModule_ ? inputModule_->Delta().x : 0) * Sensitivity;
  MotionTerms::IncreaseSpeed(*controller_, Acceleration, MaxSpeed);
  controller_->Rotate(Vector3(0, steer, 0));
  // The dot product of the two up vectors is the cosine of the lean, so turning left or right does
  // not affect it. A lean of 30 degrees gives about 0.87 and fails.
  if (Vector3::Dot(transform_->Up(), Vector3::Up()) < kMinUpDot) MotionTerms::FailLevel();
}

void RollerBehavior::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (controller_) {
    controller_->ClearRotationBuffer();
    controller_->Rotate(Quaternion::Inverse(controller_->Rotation()) * defaultRotation_);
    controller_->StepEnabled = true;
  }
  if (splitController_) splitController_->DisableSplit();
}

}  // namespace pruxa
