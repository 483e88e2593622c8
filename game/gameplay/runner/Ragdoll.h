#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"


namespace pruxa {

// Loose limb bodies that take over when the level fails. Everything tagged "collider_true" is the live runner
// and is never switched.
class Ragdoll : public engine::Component {
  ENGINE_TYPE(Ragdoll)
 public:
  static constexpr const char* kLiveTag = "collider_true";

  float ForcePower = 40;
  // The layer the limbs are on (-1: none). Limbs pass through each other and through the runner's own body
  // (the root's layer), so their pins are never pushed apart.
  int LimbLayer = -1;

  void SetActiveColliders(bool state);
  void EnableRagdoll();

  void Awake() override;

 private:
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::Rigidbody> baseRigidbody_;
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies_;
  std::vector<engine::Ref<engine::Collider>> colliders_;
};

}  // namespace pruxa
