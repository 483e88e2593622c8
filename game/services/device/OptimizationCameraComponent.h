/*
 * Gives OptimizationComponent its camera variant: the base class decides when to reduce or
 * restore, and the overrides here do it.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/services/device/OptimizationComponent.h"

namespace pruxa {

// Shortens a camera's view distance.
class OptimizationCameraComponent : public OptimizationComponent {
  ENGINE_TYPE(OptimizationCameraComponent)
 public:
  engine::Ref<engine::Camera> Camera;
  float FarClipValue = 150;

  void Optimize() override;
  void ResetOptimization() override;
  float DefaultFarClipValue() const { return _defaultFarClipValue; }

 protected:
  void RecordDefaults() override;

 private:
  // Replaced by the camera's own distance when defaults are recorded; 300 remains if no camera was
  // set then.
  float _defaultFarClipValue = 300;
};

}  // namespace pruxa
