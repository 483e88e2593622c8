#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

// Switches the character's state when her sensor enters it; armed again when she leaves or it is re-enabled.
class StateTrigger : public engine::Component, public IInteractable, public IInteractionEndHandler {
  ENGINE_TYPE(StateTrigger)
 public:
  CharacterStateController::States state = CharacterStateController::States::Walk;
  bool Disabled = false;

  void OnEnable() override { Disabled = false; }
  void OnInteracted(Interactor& interactor) override;
  void OnInteractionEnd(Interactor&) override { Disabled = false; }
};

}  // namespace pruxa
