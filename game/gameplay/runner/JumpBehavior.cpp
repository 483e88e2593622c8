/*
 * Sets up sideways steering when a jump state is entered, applies it on each state update, and
 * leaves the free fall flag set for the walk that follows.
 */
#include "game/gameplay/runner/JumpBehavior.h"

#include "engine/anim/Animator.h"
#include "game/gameplay/runner/WalkBehavior.h"

namespace pruxa {

void JumpBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
  BaseBehavior::OnStateEnter(animator, info, layer);
  EnterSteering(VerticalSensitivity, false, SnapSpeed);
  animator.SetBool(WalkBehavior::kFreeFall, true);  // the next walk entry plays the landing
}

void JumpBehavior::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) { SteerSideways(); }

}  // namespace pruxa
