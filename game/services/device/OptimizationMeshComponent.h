#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/services/device/OptimizationComponent.h"

namespace pruxa {

// Gives mesh filters meshes with fewer triangles.
class OptimizationMeshComponent : public OptimizationComponent {
  ENGINE_TYPE(OptimizationMeshComponent)
 public:
  // Nested: the wardrobe has a record of the same name.
  struct MeshData {
    engine::Ref<engine::MeshFilter> Filter;
    engine::AssetHandle<engine::Mesh> Mesh;  // the reduced one
  };
  std::vector<MeshData> MeshDataList;

  void Awake() override { EnsureRecorded(); }
  void Optimize() override;
  void ResetOptimization() override;

 protected:
  void RecordDefaults() override;

 private:
  std::vector<engine::AssetHandle<engine::Mesh>> recorded_;
};

}  // namespace pruxa
