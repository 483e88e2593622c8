/*
 * Turns a bone toward its waking world rotation while a level runs, and back to its waking local
 * rotation afterwards. Level events, subscribed to only while the component is enabled, switch
 * between the two. Update does the per-frame pull, and a tween does the return.
 */
#include "game/shop/wardrobe/GravitySetter.h"

#include "engine/core/Transform.h"
#include "game/core/VurnGameManager.h"

namespace pruxa {

using engine::Quaternion;

void GravitySetter::Awake() {
  _initialRotationOffset = transform()->Rotation();
  _initialLocalRotation = transform()->LocalRotation();
  _isLimitColliderNull = LimitCollider.Get() == nullptr;
}

void GravitySetter::OnEnable() {
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &GravitySetter::ActivateGravity);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &GravitySetter::DeActivateGravity);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &GravitySetter::DeActivateGravity);
}

void GravitySetter::OnDisable() { subscriptions_.Clear(); }

void GravitySetter::Update() {
  if (!_active) return;
  engine::Transform& t = *transform();
  // Closes 5% of the gap each frame: a bone 40 degrees off is about 38 off after one frame and 36
  // after two.
  t.SetRotation(Quaternion::Lerp(t.Rotation(), _initialRotationOffset, 0.05f));
  if (_isLimitColliderNull) return;
  engine::Collider* head = LimitCollider.Get();
  if (!head) return;
  // The tip is measured after the pull above, so a pull that brings it into the head's bounds is
  // partly undone in the same frame.
  const engine::Vector3 tip = t.Position() + t.Up() * LengthMultiplier;
  if (head->WorldBounds().Contains(tip)) t.SetLocalRotation(Quaternion::Lerp(t.LocalRotation(), _initialLocalRotation, 0.05f));
}

void GravitySetter::ActivateGravity() {
  // A return still running from the last level would write the same rotation as Update.
  if (easeBack_) easeBack_.Kill();
  _active = true;
}

void GravitySetter::DeActivateGravity() {
  _active = false;
  easeBack_ = engine::Tweens::LocalRotateQuaternion(*transform(), _initialLocalRotation, kEaseBack);
}

}  // namespace pruxa
