#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace pruxa {

// Picks a renderer's material by the engine's quality preset when it first runs.
class OptimizationMaterialUpdater : public engine::Component {
  ENGINE_TYPE(OptimizationMaterialUpdater)
 public:
  engine::Ref<engine::Renderer> _renderer;
  engine::AssetHandle<engine::Material> HighEndDeviceMat;
  engine::AssetHandle<engine::Material> LowEndDeviceMat;

  void Start() override;
};

}  // namespace pruxa
