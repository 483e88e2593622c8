#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The podium's multiplier labels: shown in normal levels, hidden in fashion-week levels.
class PodiumManager : public engine::Component {
  ENGINE_TYPE(PodiumManager)
 public:
  std::vector<engine::Ref<engine::GameObject>> Multipliers;

  void Start() override { CheckFinishMultipliers(); }
  void CheckFinishMultipliers();
};

}  // namespace pruxa
