#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/pickups/IInteractable.h"
#include "game/gameplay/motion/Path.h"

namespace pruxa {

// Hands the character its zipline path; a state trigger placed after it switches her onto the line.
class ZiplineStateTrigger : public engine::Component, public IInteractable {
  ENGINE_TYPE(ZiplineStateTrigger)
 public:
  engine::Ref<pruxa::Path> path;

  void OnInteracted(Interactor& interactor) override;
};

}  // namespace pruxa
