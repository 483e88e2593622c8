#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

// A wall she trips over: every entry of the sensor costs `height` heels.
class WallObstacle : public engine::Component, public IInteractable {
  ENGINE_TYPE(WallObstacle)
 public:
  int height = 1;

  void OnInteracted(Interactor& interactor) override;
};

}  // namespace pruxa
