/*
 * Turns the pet model and feeds its animator. Callers only store a wanted rotation or choose a
 * pose; Update then blends the model towards that rotation and passes on the body's speed. Until
 * SetAnimator has supplied an animator, poses and triggers are dropped while the turning still
 * works.
 */
#include "game/gameplay/pet/PetAnimationController.h"

#include <cmath>
#include <string_view>

#include "game/gameplay/pet/PetMovementController.h"

namespace pruxa {

using engine::Quaternion;
using engine::Vector3;

void PetAnimationController::Awake() { movement_ = GetComponent<PetMovementController>(); }

void PetAnimationController::Update() {
  if (engine::Transform* model = Model.Get())
    model->SetRotation(Quaternion::Lerp(model->Rotation(), targetRotation_, RotationSpeed));
  engine::Animator* animator = animator_.Get();
  const PetMovementController* movement = movement_.Get();
  if (animator && movement && movement->Rigidbody())
    animator->SetFloat(kSpeed, movement->Rigidbody()->Velocity().Magnitude() * 0.125f);
}

void PetAnimationController::SetRotation(Vector3 direction) {
  const float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  // Cutting y to the horizontal length gives the 45 degree limit: (3, 10, 4) has a horizontal
  // length of 5 and becomes (3, 5, 4). Copying the sign keeps a downward look downward.
  if (std::fabs(direction.y) > horizontal) direction.y = std::copysign(horizontal, direction.y);
  targetRotation_ = Quaternion::LookRotation(direction);
}

void PetAnimationController::SetPose(const char* pose) {
  engine::Animator* animator = animator_.Get();
  if (!animator) return;
  // By text: the same literal can sit at different addresses in different translation units.
  for (const char* p : {kIdle, kRunning, kCarry, kJump}) animator->SetBool(p, std::string_view(p) == pose);
}

void PetAnimationController::TriggerWin() {
  if (engine::Animator* animator = animator_.Get()) animator->SetTrigger(kWin);
}

void PetAnimationController::TriggerFail() {
  if (engine::Animator* animator = animator_.Get()) animator->SetTrigger(kFail);
}

}  // namespace pruxa
