/*
 * On entry, eases the character's local rotation to identity and starts the level from a separate
 * timer. The timer does not wait for the turn: with the defaults both finish after 0.5 seconds
 * only because the numbers match.
 */
#include "game/gameplay/runner/TurnBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"

namespace pruxa {

void TurnBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
  engine::Tweens::LocalRotateQuaternion(*animator.transform(), engine::Quaternion::Identity(), RotateDuration)
      .SetEase(engine::Ease::InOutSine)
      .SetDelay(RotateDelay);
  engine::Tweens::DelayedCall(SpeedDelay, [] {
    if (GameManager::Instance) GameManager::Instance->StartLevel();
  }).SetTarget(animator);
  BaseBehavior::OnStateEnter(animator, info, layer);
}

void TurnBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  // Leaving before the tween ends would keep a half-made turn, so the world rotation is snapped to
  // identity.
  animator.transform()->SetRotation(engine::Quaternion::Identity());
}

}  // namespace pruxa
