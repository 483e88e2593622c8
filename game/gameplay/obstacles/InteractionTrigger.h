#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

// Runs the calls wired into it when the character's sensor enters it.
class InteractionTrigger : public engine::Component, public IInteractable {
  ENGINE_TYPE(InteractionTrigger)
 public:
  std::vector<std::function<void()>> onInteracted;

  void OnInteracted(Interactor&) override {
    const auto calls = onInteracted;  // a call may rewire the list
    for (const auto& call : calls)
      if (call) call();
  }
};

}  // namespace pruxa
