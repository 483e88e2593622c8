#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace pruxa {

// The pet's physics body: velocity steered towards a wanted direction, automatic hops onto raised parts ahead,
// grounding, and a direct follow of another body during jumps.
class PetMovementController : public engine::Component {
  ENGINE_TYPE(PetMovementController)
 public:
  PetMovementController() = default;

  engine::Event<> OnJumped;

  // Editor data.
  float DefaultSpeed = 8;
  int JumpLayer = ~0;
  engine::Vector3 RayStartOffset;
  float JumpHeightOffset = 0;
  bool JumpEnabled = true;

  float Speed = 8;
  engine::Ref<engine::Rigidbody> Target;
  float FollowSpeed = 0;
  bool UseFollow = false;
  bool IsGrounded = false;

  engine::Rigidbody* Rigidbody() const { return rigidbody_.Get(); }

  void Awake() override;
  void FixedUpdate() override;

  void Move(engine::Vector3 direction);
  engine::Vector3 CheckJump(engine::Vector3 newVelocity);

 private:
  engine::Ref<engine::Rigidbody> rigidbody_;
};

}  // namespace pruxa
