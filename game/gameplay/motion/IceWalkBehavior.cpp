/*
 * Moves the character over ice with a sideways drift that persists between drags. Each update lets
 * a firm drag replace the drift, raises the forward speed, then either holds the body upright or
 * rolls it, and finally applies drag and drift together as one sideways move. Entering chooses a
 * new drift and reads the remote multiplier once, so it stays fixed for the whole section.
 */
#include "game/gameplay/motion/IceWalkBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/gameplay/motion/BalanceBehavior.h"
#include "game/gameplay/motion/MotionTerms.h"

namespace pruxa {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Only the direction is random: a draw of 0 gives -1 and anything else 1, so she never enters
// without a drift.
float IceWalkBehavior::RandomStartingSlidingVelocity() { return engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f; }

void IceWalkBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
  BaseBehavior::OnStateEnter(animator, info, layer);
  slidingVelocity_ = RandomStartingSlidingVelocity();
  if (controller_) controller_->UseBounds = true;
  OnSpeedIncrease.Raise();
  remoteIceMultiplier_ = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::ICE_MULTIPLIER, 0.2f, false);
}

void IceWalkBehavior::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (!controller_ || !transform_) return;
  const float deltaX = inputModule_ ? inputModule_->Delta().x : 0;
  // Drags under one pixel leave the drift as it was. With the multiplier at 0.2, a drag of 14 sets
  // 14 / (5 * 7) = 0.4, which goes on after the finger stops.
  if (Mathf::Abs(deltaX) >= 1) slidingVelocity_ = DriftForDrag(deltaX, remoteIceMultiplier_);
  MotionTerms::IncreaseSpeed(*controller_, Acceleration, MaxSpeed);
  if (!IsRotate || controller_->DisableRotation)
    StandUpright();
  else
    RotateSlide(deltaX);
  controller_->Move(Vector3(deltaX * VerticalSensitivity + slidingVelocity_, 0, 0));
}

void IceWalkBehavior::RotateSlide(float deltaX) {
  const float a = Vector3::Angle(transform_->Up(), Vector3::Up());
  if (a > FailAngle) {
    MotionTerms::FailLevel();
    OnFail.Raise();
  }
  // The angle is never negative, so the pull always adds: the levels are tuned to this one-way push.
  angularVelocity_ += Mathf::Sign(a) * GravityMultiplier;
  angularVelocity_ += MotionTerms::NonLinearInputVelocity(angularVelocity_, deltaX, InputSensitivity, InputNonlinearity);
  // The multiplier scales only the turn applied here; the stored angularVelocity_ stays unscaled.
  controller_->Rotate(Vector3(0, 0, angularVelocity_ * engine::Time::DeltaTime() * remoteIceMultiplier_));
}

void IceWalkBehavior::StandUpright() {
  controller_->ClearRotationBuffer();
  // Turning by the inverse of the current rotation gives identity, so any heading is dropped along
  // with the roll.
  controller_->Rotate(Quaternion::Inverse(controller_->Rotation()));
}

void IceWalkBehavior::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  if (controller_) StandUpright();
  MotionTerms::TweenLayerWeight(animator, BalanceBehavior::kArmsLayer, 0, 1);
  OnExit.Raise();
}

}  // namespace pruxa
