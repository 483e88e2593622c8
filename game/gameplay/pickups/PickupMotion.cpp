/*
 * Starts and cancels the motion of a collected pickup. The shrink is bound to the transform and
 * the delayed switch-off to the game object, so stopping has to kill both targets.
 */
#include "game/gameplay/pickups/PickupMotion.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void ShrinkAndSwitchOff(engine::Component& pickup) {
  engine::GameObject& go = *pickup.gameObject();
  engine::Tweens::Scale(*pickup.transform(), 0.0f, 0.1f).SetEase(engine::Ease::InQuart);
  engine::Tweens::DelayedCall(1.0f, [&go] { go.SetActive(false); }).SetTarget(go);
}

void StopPickupMotion(engine::Component& pickup) {
  engine::Tweens::Kill(*pickup.transform());
  engine::Tweens::Kill(*pickup.gameObject());
}

}  // namespace pruxa
