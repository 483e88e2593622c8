#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/device/OptimizationComponent.h"

namespace pruxa {

// Hides groups of scenery.
class OptimizationObjectGroupComponent : public OptimizationComponent {
  ENGINE_TYPE(OptimizationObjectGroupComponent)
 public:
  std::vector<engine::Ref<engine::GameObject>> TargetObjectGroups;

  void Optimize() override;
  void ResetOptimization() override;
  // Adds the component's own object to its targets.
  void GetObjectGroup();
};

}  // namespace pruxa
