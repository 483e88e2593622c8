/*
 * Gives the character's state behaviours their common entry and sideways steering. OnStateEnter
 * finds the parts above the animator and stores them; EnterSteering and SteerSideways work on
 * those references, so they have an effect only after that entry.
 */
#include "game/gameplay/runner/BaseBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/runner/InputModule.h"

namespace pruxa {

void BaseBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  controller_ = animator.GetComponentInParent<CharacterController>();
  rigidbody_ = animator.GetComponentInParent<engine::Rigidbody>();
  // Steering follows the right axis of the body's transform, not that of the animator's own
  // object.
  transform_ = rigidbody_ ? rigidbody_->transform() : nullptr;
  // The behaviours read the asset the switcher ticks.
  if (auto* states = animator.GetComponentInParent<CharacterStateController>()) inputModule_ = states->Input();
  if (rigidbody_) rigidbody_->SetConstraints(GetConstraint());
}

uint32_t BaseBehavior::GetConstraint() const {
  uint32_t all = 0;
  // Locks are bit masks joined by OR: entries 2 and 4 give 6, a repeated entry changes nothing and
  // an empty list gives 0.
  for (uint32_t c : Constraints) all |= c;
  return all;
}

void BaseBehavior::SetRigActivity(engine::Animator& animator, bool isActive) {
  if (auto* rigs = animator.GetComponent<engine::RigBuilder>()) rigs->SetAllActive(isActive);
}

void BaseBehavior::EnterSteering(float sensitivity, bool useBounds, float snapSpeed) {
  if (inputModule_) inputModule_->SetSensitivity(sensitivity);
  if (!controller_) return;
  controller_->UseBounds = useBounds;
  controller_->StepEnabled = true;
  controller_->SnapSpeed = snapSpeed;
}

void BaseBehavior::SteerSideways() {
  if (!controller_ || !inputModule_ || !transform_) return;
  // An input delta of 0.1 at sensitivity 5 asks for a move of 0.5 along the right axis; a negative
  // delta goes left.
  controller_->Move(transform_->Right() * (inputModule_->Delta().x * inputModule_->Sensitivity()));
}

}  // namespace pruxa
