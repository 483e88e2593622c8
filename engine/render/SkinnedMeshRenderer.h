#pragma once

#include <memory>
#include <vector>

#include "engine/render/AssetHandle.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A renderer holding its own mesh and blend-shape weights (0..100 by convention). Drawn unskinned.
class SkinnedMeshRenderer : public Renderer {
  ENGINE_TYPE(SkinnedMeshRenderer)
 public:
  Mesh* SharedMesh() const { return mesh_.Get(); }
  // Weights are kept for shapes the new mesh also has.
  void SetSharedMesh(AssetHandle<Mesh> mesh);

  // An index the mesh has no shape for logs an error; the getter then reads 0.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

 private:
  bool CheckIndex(int index, const char* what) const;

  AssetHandle<Mesh> mesh_;
  std::vector<float> weights_;
};

}  // namespace engine
