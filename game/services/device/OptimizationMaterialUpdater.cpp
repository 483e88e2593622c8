/*
 * Replaces the renderer's whole material list once, at start, with a single material picked by
 * quality level.
 */
#include "game/services/device/OptimizationMaterialUpdater.h"

#include "engine/render/QualitySettings.h"

namespace pruxa {

void OptimizationMaterialUpdater::Start() {
  engine::Renderer* renderer = _renderer.Get();
  if (!renderer) return;
  renderer->SetSharedMaterials({engine::QualitySettings::Level() > 1 ? LowEndDeviceMat : HighEndDeviceMat});
}

}  // namespace pruxa
