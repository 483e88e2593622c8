/*
 * Keeps the character tipping on a beam while the player drags against it. Entering the state
 * draws a random starting tilt rate and saves the current rotation; each update measures the lean,
 * pushes the rate further the same way, adds the drag and turns the body by the result. Leaving
 * turns the body back to the saved rotation.
 */
#include "game/gameplay/motion/BalanceBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/gameplay/motion/MotionTerms.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void BalanceBehavior::GetRemoteConfigs() {
  GravityMultiplier = 0.1f;
  MaxAngularVelocity = Mathf::Infinity;
  InputSensitivity = 0.5f;
  InputNonlinearity = 10;
}

void BalanceBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
  BaseBehavior::OnStateEnter(animator, info, layer);
  MotionTerms::TweenLayerWeight(animator, kArmsLayer, 1, 1);
  // Must run before GetRemoteConfigs overwrites the field, or a sensitivity set on the object
  // would not count even on the first entry.
  if (inputModule_) inputModule_->SetSensitivity(InputSensitivity);
  GetRemoteConfigs();
  if (controller_) {
    defaultRotation_ = controller_->Rotation();
    controller_->UseBounds = true;
    controller_->StepEnabled = false;
    controller_->SetForwardSpeed(ForwardSpeed);
    controller_->SetRigsActive(false);
  }
  // The upper half of the draw is folded onto negative rates, so she may start to either side:
  // with a maximum of 10, a draw of 7 stays 7 and a draw of 14 becomes -6.
  const float r = engine::Random::Range(0.0f, 2 * MaxStartVelocity);
  angularVelocity_ = r <= MaxStartVelocity ? r : r - 2 * MaxStartVelocity;
  tutorial_ = UiLocator::GetUi<BeamTutorialCanvasController>();
  if (BeamTutorialCanvasController* tutorial = tutorial_.Get()) tutorial->Show();
}

void BalanceBehavior::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (!controller_ || !transform_) return;
  const float a = Vector3::SignedAngle(Vector3::Up(), transform_->Up(), transform_->Forward());
  if (Mathf::Abs(a) > FailAngle) MotionTerms::FailLevel();
  angularVelocity_ += Mathf::Sign(a) * GravityMultiplier;
  angularVelocity_ = Mathf::Clamp(angularVelocity_, -MaxAngularVelocity, MaxAngularVelocity);
  const float deltaX = inputModule_ ? inputModule_->Delta().x : 0;
  const float sensitivity = inputModule_ ? inputModule_->Sensitivity() : 0;
  // At a rate of 5, a drag of 4 with sensitivity 0.5 gives -2; that opposes the rate, so it counts
  // ten times and the rate becomes -15.
  angularVelocity_ += MotionTerms::NonLinearInputVelocity(angularVelocity_, deltaX, sensitivity, InputNonlinearity);
  controller_->Rotate(Vector3(0, 0, angularVelocity_ * engine::Time::DeltaTime()));
  if (BeamTutorialCanvasController* tutorial = tutorial_.Get()) tutorial->Rotate(controller_->Rotation());
}

void BalanceBehavior::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  UiLocator::HideUi<BeamTutorialCanvasController>();
  if (controller_) {
    controller_->ClearRotationBuffer();
    controller_->SetRigsActive(true);
    // Inverse(current) * default is the turn that leads from the current rotation to the one saved
    // on entry.
    controller_->Rotate(Quaternion::Inverse(controller_->Rotation()) * defaultRotation_);
  }
  MotionTerms::TweenLayerWeight(animator, kArmsLayer, 0, 1);
}

}  // namespace pruxa
