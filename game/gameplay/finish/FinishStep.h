#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

// One podium step: touching it sets the level's gem multiplier to the step's.
class FinishStep : public engine::Component, public IInteractable {
  ENGINE_TYPE(FinishStep)
 public:
  float Multiplier = 1;  // handed on truncated towards zero

  void OnInteracted(Interactor& interactor) override;
};

}  // namespace pruxa
