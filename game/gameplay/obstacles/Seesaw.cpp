/*
 * Tips the plank to the mirrored angle on the first contact, then ignores contacts until
 * ResetObject.
 */
#include "game/gameplay/obstacles/Seesaw.h"

#include "engine/tween/Tweens.h"

namespace pruxa {

void Seesaw::Start() {
  engine::Transform* a = anchor.Get();
  engine::Transform* parent = a ? a->Parent() : nullptr;
  if (!parent) return;
  // Moved up one level so that the anchor no longer follows its former parent.
  a->SetParent(parent->Parent());
  a->SetRotation(engine::Quaternion::Identity());
  a->SetLocalScale({1, 50, 1});
}

void Seesaw::OnInteracted(Interactor&) {
  if (!interactable_) return;
  interactable_ = false;
  engine::Rigidbody* plank = seesaw.Get();
  if (!plank) return;
  float a = plank->Rotation().EulerAngles().x;
  // Brings the angle to a signed value: 340 becomes -20, and adding 40 then ends at 20.
  if (a > 180) a -= 360;
  engine::Tween tip = engine::Tweens::Rotate(*plank, {-2 * a, 0, 0}, rotateDuration, engine::RotateMode::WorldAxisAdd);
  if (const AnimationCurveAsset* curve = ease.Get()) tip.SetEase(curve->Curve);
}

}  // namespace pruxa
