#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

// A barrier whose loose parts fly off from the point where the character hits it.
class BarrierBreaker : public engine::Component, public IInteractable {
  ENGINE_TYPE(BarrierBreaker)
 public:
  engine::Ref<engine::Transform> partParent;  // holds the loose parts, each with a physics body
  engine::Vector3 force{0, 2, 6};              // impulse per part

  void OnInteracted(Interactor& interactor) override;
};

}  // namespace pruxa
