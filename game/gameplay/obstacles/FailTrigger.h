#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

// Fails the level when the character's sensor enters it.
class FailTrigger : public engine::Component, public IInteractable {
  ENGINE_TYPE(FailTrigger)
 public:
  void OnInteracted(Interactor& interactor) override;
};

}  // namespace pruxa
