#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

// Puts the character `pushAmount` to the side of its centre line, on the side she was (positive x on the line).
class CharacterPusher : public engine::Component, public IInteractable {
  ENGINE_TYPE(CharacterPusher)
 public:
  float pushAmount = 1.5f;

  // Sideways move that takes a body at `bodyX` to `pushAmount` from `pusherX`.
  static float PushOffset(float bodyX, float pusherX, float pushAmount);
  void OnInteracted(Interactor& interactor) override;
};

}  // namespace pruxa
