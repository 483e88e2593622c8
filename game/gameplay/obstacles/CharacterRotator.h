#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "game/gameplay/pickups/IInteractable.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

// A corner: turns the character about the vertical axis and gives her the bounds of the new leg of the runway,
// once per character: her sensor turning inside the trigger may leave and enter it again.
class CharacterRotator : public engine::Component, public IInteractable {
  ENGINE_TYPE(CharacterRotator)
 public:
  engine::Ref<engine::Transform> pivot;  // centre and rotation of the new bounds
  engine::Vector2 boundSize{4, engine::Mathf::Infinity};
  float angle = 90;  // degrees

  void OnInteracted(Interactor& interactor) override;

 private:
  engine::Ref<Interactor> turned_;
};

}  // namespace pruxa
