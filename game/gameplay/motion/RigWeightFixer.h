#pragma once
#include <vector>

#include "engine/anim/Rig.h"
#include "engine/anim/RigConstraints.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace pruxa {

// Blends the leg and spine constraints between walking and the split.
struct RigWeightFixer {
  engine::Ref<engine::Rig> ikRig;  // not used
  engine::Ref<engine::Rig> splitRig;
  engine::Ref<engine::OverrideTransform> spineConstraint;
  std::vector<engine::Ref<engine::TwoBoneIKConstraint>> ikConstraints;
  std::vector<engine::Ref<engine::TwoBoneIKConstraint>> splitConstraints;
  engine::Vector3 spinePosition{0, 0.0025f, 0};

  void SetSplitWeight(float weight);
  // The weight of the first split constraint (0 without one).
  float GetSplitWeight() const;
  void SetSpinePosition(engine::Vector3 position) { spinePosition = position; }
};

}  // namespace pruxa
