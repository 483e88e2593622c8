/*
 * Pairs renderers with reduced materials and keeps what is needed to undo the swap. The public
 * list is the input, and the private records follow it index by index. Rotation is recorded beside
 * the material because applying the reduced one may also turn the object.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/services/device/OptimizationComponent.h"

namespace pruxa {

struct MaterialData {
  engine::Ref<engine::Renderer> Renderer;
  engine::AssetHandle<engine::Material> Material;  // the reduced one
};

// Gives renderers cheaper materials.
class OptimizationMaterialComponent : public OptimizationComponent {
  ENGINE_TYPE(OptimizationMaterialComponent)
 public:
  std::vector<MaterialData> MaterialDataList;

  void Optimize() override;
  void ResetOptimization() override;

 protected:
  void RecordDefaults() override;

 private:
  struct Recorded {
    engine::AssetHandle<engine::Material> material;
    engine::Quaternion rotation;
  };
  std::vector<Recorded> recorded_;
};

}  // namespace pruxa
