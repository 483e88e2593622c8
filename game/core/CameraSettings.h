#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SharedVariables.h"

namespace pruxa {

// A camera's follow tuning, each value a shared variable asset.
class CameraSettings : public engine::DataAsset {
  ENGINE_TYPE(CameraSettings)
 public:
  engine::ResRef<FloatVar> height, followSpeed, shakeSpeed;
  engine::ResRef<Vector3Var> offset;
};
ENGINE_JSON(CameraSettings, height, followSpeed, shakeSpeed, offset)

}  // namespace pruxa
