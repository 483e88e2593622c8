/*
 * Sets the character's forward speed to zero on entering the state and, if DisableRigs is set,
 * switches its rigs off.
 */
#include "game/gameplay/runner/WinBehavior.h"

#include "game/gameplay/runner/CharacterController.h"

namespace pruxa {

void WinBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
  BaseBehavior::OnStateEnter(animator, info, layer);
  if (!controller_) return;
  controller_->SetForwardSpeed(0);
  if (DisableRigs) controller_->SetRigsActive(false);
}

}  // namespace pruxa
