/*
 * Plays a timed walk by queuing speed changes on entry. Both delays count from entry, not from one
 * another: by default the character moves at 2, stops at 1.5 seconds and backs up from 3 seconds,
 * so WaitTime should stay above WalkTime.
 */
#include "game/gameplay/runner/WinWalkBehavior.h"

#include "engine/tween/Tweens.h"
#include "game/gameplay/runner/CharacterController.h"

namespace pruxa {

void WinWalkBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
  BaseBehavior::OnStateEnter(animator, info, layer);
  if (!controller_) return;
  CharacterController* body = controller_.Get();
  body->UseBounds = true;
  body->SetForwardSpeed(ForwardSpeed, 0.1f);
  // Bound to the body: a call after the character is gone does nothing.
  engine::Tweens::DelayedCall(WalkTime, [body] { body->SetForwardSpeed(0); }).SetTarget(*body);
  const float backward = BackwardSpeed, duration = BackwardSpeedUpDuration;
  engine::Tweens::DelayedCall(WaitTime, [body, backward, duration] { body->SetForwardSpeed(backward, duration); })
      .SetTarget(*body);
  if (DisableRigs) body->SetRigsActive(false);
}

}  // namespace pruxa
