/*
 * Plays a short bounce of the legs and model when a split collision is reported, scaled by how
 * fast the body was falling. FixedUpdate keeps recording the vertical speed, and Polish uses the
 * last recorded value to build one tween sequence.
 */
#include "game/gameplay/motion/SplitPolishController.h"

#include "engine/tween/Tweens.h"
#include "game/gameplay/effects/PipeSparkController.h"

namespace pruxa {

using engine::Tweens;
using engine::Vector3;

void SplitPolishController::Awake() { rigidbody_ = GetComponent<engine::Rigidbody>(); }

void SplitPolishController::OnEnable() {
  subscriptions_.Add(PipeSparkController::OnCollisionSplit, this, &SplitPolishController::Polish);
}

void SplitPolishController::OnDisable() { subscriptions_.Clear(); }

void SplitPolishController::FixedUpdate() {
  // Kept from the fixed step because the collision itself can change the velocity before Polish
  // reads it.
  if (rigidbody_) velocityBeforePhysicsUpdate_ = rigidbody_->Velocity().y;
}

void SplitPolishController::Polish() {
  if (!shouldPolish_) return;
  // End values are taken relative to the current pose, so starting again during a bounce would add
  // to an unfinished offset.
  if (sequence_.IsPlaying()) return;
  sequence_.Kill();
  BuildBounce();
}

void SplitPolishController::BuildBounce() {
  engine::Transform* right = RightLegTargetTransform.Get();
  engine::Transform* left = LeftLegTargetTransform.Get();
  engine::Transform* model = ModelToMove.Get();
  if (!right || !left || !model) return;
  // A fall at 9 units per second is a full bounce; an upward speed gives a negative, instant one.
  const float v = velocityBeforePhysicsUpdate_ / -9.0f;
  // Both legs share the height worked out from the right one. A fall at 4.5 gives v = 0.5: about
  // 0.27 up, a tilt of -10 degrees and 0.225 seconds.
  const float endY = v * 0.5350522f + right->LocalPosition().y;
  const float duration = v * 0.45f;
  const Vector3 tilt(-20 * v, 0, 0);
  auto eased = [this](engine::Tween t) {
    if (AnimationCurveToPolish) t.SetEase(AnimationCurveToPolish->Curve);
    return t;
  };
  sequence_ = Tweens::NewSequence();
  sequence_.Append(eased(Tweens::LocalMoveY(*right, endY, duration)));
  // Join starts each tween together with the appended one, so the legs and model move as one.
  sequence_.Join(eased(Tweens::LocalMoveY(*left, endY, duration)));
  sequence_.Join(eased(Tweens::LocalRotate(*right, right->LocalEulerAngles() + tilt, duration)));
  sequence_.Join(eased(Tweens::LocalRotate(*left, left->LocalEulerAngles() + tilt, duration)));
  sequence_.Join(eased(Tweens::LocalMoveZ(*model, model->LocalPosition().z - 0.00825f * v, duration)));
  sequence_.SetTarget(*this);
}

}  // namespace pruxa
