#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/DSManager.h"

namespace pruxa {

// Skins a whole screen: every campaign skin under it, hidden ones too, takes the look of one campaign.
class DSControllerTester : public engine::Component {
  ENGINE_TYPE(DSControllerTester)
 public:
  void Test(DSType type);
};

}  // namespace pruxa
