#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

// One authored curve shared by the components that evaluate it.
class AnimationCurveAsset : public engine::DataAsset {
  ENGINE_TYPE(AnimationCurveAsset)
 public:
  engine::AnimationCurve Curve;
};
ENGINE_JSON(AnimationCurveAsset, Curve)

}  // namespace pruxa
