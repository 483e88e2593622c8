#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

class CharacterController;

// The finish line: from here a failed step completes the level, and the corridor closes to the podium's centre
// line while the height range opens.
class GameStateWinSwitcher : public engine::Component, public IInteractable {
  ENGINE_TYPE(GameStateWinSwitcher)
 public:
  engine::Vector2 FinishBounds{1, engine::Mathf::Infinity};
  float Duration = 4;

  void OnInteracted(Interactor& interactor) override;
  // Tweens the character's corridor size; an infinite end or start is set at once, so no step reads NaN.
  static void TweenBoundsSize(CharacterController& body, engine::Vector2 end, float duration);
};

}  // namespace pruxa
