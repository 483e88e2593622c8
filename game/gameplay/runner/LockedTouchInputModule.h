#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "game/gameplay/runner/InputModule.h"

namespace pruxa {

// Touch steering in reference-screen pixels, with both normalised values clamped to length 1.
class LockedTouchInputModule : public InputModule {
  ENGINE_TYPE(LockedTouchInputModule)
 public:
  float SensitivitySmoothDuration = 1;
  engine::Ease SensitivitySmoothEase = engine::Ease::Linear;  // kept for authoring; the smoothing is linear

  float Sensitivity() const override { return sensitivity_; }
  void SetSensitivity(float sensitivity) override { sensitivity_ = sensitivity; }
  // From 0 up to `value` over SensitivitySmoothDuration.
  void SmoothSensitivity(float value);
  void Update() override { TrackPointer(); }

 protected:
  void Measure(engine::Vector2 p) override;
};

}  // namespace pruxa
