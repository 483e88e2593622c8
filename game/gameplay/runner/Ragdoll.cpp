/*
 * Collects the bodies and colliders in the character's hierarchy once in Awake and switches the
 * limb ones off, so the animation owns the pose during play. EnableRagdoll later reverses that:
 * limb collisions come on, the animator and rig stop, the bodies get a push, and the joints are
 * enabled last. Awake has to come first, since both other methods walk the lists it fills.
 */
#include "game/gameplay/runner/Ragdoll.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace pruxa {

using engine::Vector3;

void Ragdoll::Awake() {
  animator_ = GetComponent<engine::Animator>();
  baseRigidbody_ = GetComponent<engine::Rigidbody>();
  for (auto* body : GetComponentsInChildren<engine::Rigidbody>(true)) rigidbodies_.emplace_back(body);
  for (auto* collider : GetComponentsInChildren<engine::Collider>(true)) colliders_.emplace_back(collider);
  SetActiveColliders(false);
  if (LimbLayer >= 0) {
    engine::Physics::IgnoreLayerCollision(LimbLayer, LimbLayer);
    engine::Physics::IgnoreLayerCollision(LimbLayer, gameObject()->Layer());
  }
}

void Ragdoll::SetActiveColliders(bool state) {
  for (auto& collider : colliders_)
    if (collider && !collider->CompareTag(kLiveTag)) collider->SetEnabled(state);
  for (auto& body : rigidbodies_)
    if (body && !body->CompareTag(kLiveTag)) body->SetDetectCollisions(state);
}

void Ragdoll::EnableRagdoll() {
  SetActiveColliders(true);
  if (animator_) animator_->SetEnabled(false);
  // The rig's constraints animate too: left on, they would keep placing the limbs the bodies now carry.
  if (auto* rig = GetComponent<engine::RigBuilder>()) rig->SetEnabled(false);
  const Vector3 root = baseRigidbody_ ? baseRigidbody_->Position() : transform()->Position();
  // The push acts 1.5 units above the root, so a body whose centre lies elsewhere is also set
  // spinning.
  const Vector3 at = root + Vector3{0, 1.5f, 0};
  for (auto& body : rigidbodies_) {
    if (!body) continue;
    body->SetIsKinematic(false);
    body->SetDetectCollisions(true);
    // Only the sideways and vertical parts are random: with ForcePower 40 and u = (0.5, -0.5) the
    // force is (20, -20, 40).
    const engine::Vector2 u = engine::Random::InsideUnitCircle();
    body->AddForceAtPosition({u.x * ForcePower, u.y * ForcePower, ForcePower}, at, engine::ForceMode::Force);
  }
  // This has to follow the loop, which would make the root dynamic again if it is in the list.
  if (baseRigidbody_) baseRigidbody_->SetIsKinematic(true);
  // The limbs hang from the body from now on.
  for (auto* joint : GetComponentsInChildren<engine::Joint>(true)) joint->SetEnabled(true);
}

}  // namespace pruxa
