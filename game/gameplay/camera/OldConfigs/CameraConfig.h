#pragma once
#include "engine/assets/DataAsset.h"

namespace pruxa {

class SimpleCameraController;

namespace OldConfigs {

// The older preset contract: a preset applies itself to the rig.
class CameraConfig : public engine::DataAsset {
 public:
  virtual void ApplyConfig(SimpleCameraController* controller) = 0;
};

}  // namespace OldConfigs
}  // namespace pruxa
