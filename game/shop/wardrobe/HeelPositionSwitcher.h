#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/motion/SplitController.h"

namespace pruxa {


// Moves the feet and the body for a flat heel, and back for the others.
class HeelPositionSwitcher : public engine::Component {
  ENGINE_TYPE(HeelPositionSwitcher)
 public:
  engine::Ref<engine::Transform> RightHeelParent, LeftHeelParent, CharacterParent;
  engine::Ref<pruxa::SplitController> SplitController;

  void SetHeelPosition(bool shortHeel);
};

}  // namespace pruxa
