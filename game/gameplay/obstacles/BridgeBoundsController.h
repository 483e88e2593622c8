#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

// A bridge: narrows (or widens) the character's bounds to the bridge deck over `duration` seconds.
class BridgeBoundsController : public engine::Component, public IInteractable {
  ENGINE_TYPE(BridgeBoundsController)
 public:
  engine::Vector2 bounds{0, 2};  // x: lateral offset of the new centre from the trigger; y: the new width
  float duration = 0.3f;

  // (the new centre x in the world, the new width).
  engine::Vector2 GetWorldBounds() const;
  void OnInteracted(Interactor& interactor) override;
};

}  // namespace pruxa
