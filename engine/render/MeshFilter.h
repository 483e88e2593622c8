#pragma once

#include "engine/core/Component.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
  ENGINE_TYPE(MeshFilter)
 public:
  MeshFilter() = default;
  explicit MeshFilter(AssetHandle<Mesh> mesh) : mesh_(std::move(mesh)) {}

  Mesh* SharedMesh() const { return mesh_.Get(); }
  void SetSharedMesh(AssetHandle<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  AssetHandle<Mesh> mesh_;
};

}  // namespace engine
