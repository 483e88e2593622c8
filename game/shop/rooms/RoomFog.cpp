/*
 * Slides the fog object between two local positions. A call for the state already set is ignored;
 * otherwise the previous tween is killed first, and hiding deactivates the object only once its
 * slide completes.
 */
#include "game/shop/rooms/RoomFog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void RoomFog::ActivateFog() {
  if (_fogState) return;
  _fogTween.Kill();
  _fogState = true;
  gameObject()->SetActive(true);
  _fogTween = engine::Tweens::LocalMove(*transform(), ShowPosition, ShowDuration);
}

void RoomFog::DisableFog() {
  if (!_fogState) return;
  _fogTween.Kill();
  _fogState = false;
  engine::Ref<engine::GameObject> fog(gameObject());
  _fogTween = engine::Tweens::LocalMove(*transform(), HidePosition, HideDuration).OnComplete([fog] {
    if (fog) fog->SetActive(false);
  });
}

}  // namespace pruxa
