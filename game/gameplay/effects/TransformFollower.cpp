/*
 * Detaches its object from the parent, then eases it each frame towards the point where it sat,
 * and destroys it once the parent is gone.
 */
#include "game/gameplay/effects/TransformFollower.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/core/GameManager.h"

namespace pruxa {

using engine::Mathf;

void TransformFollower::OnEnable() {
  // Both values must be read before the reparenting below, which replaces them.
  parent_ = transform()->Parent();
  localPos_ = transform()->LocalPosition();
  engine::Transform* loose = GameManager::Instance ? GameManager::Instance->DefaultParent.Get() : nullptr;
  transform()->SetParent(loose, true);
}

void TransformFollower::Update() {
  engine::Transform* parent = parent_.Get();
  if (!parent || parent->IsPendingDestroy()) {
    DisableTrail();
    return;
  }
  const engine::Vector3 target = parent->TransformPoint(localPos_);
  const engine::Vector3 here = transform()->Position();
  const float d = engine::Vector3::Distance(here, target);
  // The share grows with distance: with the defaults, 0 gives 0.2, 0.5 gives 0.6, and 1 or more
  // gives 1.
  const float f = Mathf::Clamp(Mathf::Lerp(_speed, 1, Mathf::InverseLerp(0, _dist, d)), 0.0f, 1.0f);
  transform()->SetPosition(here + (target - here) * f);
}

void TransformFollower::DisableTrail() {
  if (!gameObject()->IsPendingDestroy()) engine::Destroy(*gameObject());
}

}  // namespace pruxa
