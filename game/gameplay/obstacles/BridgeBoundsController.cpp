/*
 * On contact, starts two tweens of equal duration that bring the character's bounds to this
 * trigger's centre and width.
 */
#include "game/gameplay/obstacles/BridgeBoundsController.h"

#include "engine/core/Transform.h"
#include "game/gameplay/obstacles/BoundTweens.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

engine::Vector2 BridgeBoundsController::GetWorldBounds() const {
  // Only the centre is relative to the trigger: at x = 3 with bounds {0.5, 2} the result is (3.5,
  // 2).
  return {transform()->Position().x + bounds.x, bounds.y};
}

void BridgeBoundsController::OnInteracted(Interactor& interactor) {
  pruxa::CharacterController* body = interactor.CharacterController();
  if (!body) return;
  const engine::Vector2 target = GetWorldBounds();
  TweenBoundsCenter(*body, target.x, duration);
  TweenBoundsSize(*body, target.y, duration);
}

}  // namespace pruxa
