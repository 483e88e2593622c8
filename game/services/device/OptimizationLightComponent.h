/*
 * Declares the light variant of OptimizationComponent, with replacement colours that can be set
 * and a private copy of the ambient it displaces.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/services/device/OptimizationComponent.h"

namespace pruxa {

// Swaps a light for a fixed three-colour ambient.
class OptimizationLightComponent : public OptimizationComponent {
  ENGINE_TYPE(OptimizationLightComponent)
 public:
  engine::Ref<engine::Light> Light;
  engine::Color colourSkyColor{0.75f, 0.78f, 0.85f, 1};
  engine::Color colorEquatorColor{0.55f, 0.55f, 0.58f, 1};
  engine::Color colorGroundColor{0.35f, 0.33f, 0.30f, 1};

  void Optimize() override;
  void ResetOptimization() override;

 protected:
  void RecordDefaults() override;

 private:
  // These hold real values only after RecordDefaults, which the base class runs before it calls
  // Optimize or ResetOptimization.
  engine::AmbientMode mode_ = engine::AmbientMode::Skybox;
  engine::Color sky_, equator_, ground_;
};

}  // namespace pruxa
