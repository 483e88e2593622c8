/*
 * Keeps blend-shape weights in a list beside the mesh. Both accessors go through CheckIndex, which
 * asks the mesh for its present shape count, so the list can be shorter than that count and each
 * accessor allows for it.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(AssetHandle<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Going from 3 shapes to 5 keeps the three weights and adds two zeros; a null mesh empties the
  // list.
  weights_.resize(mesh_ ? mesh_.Get()->BlendShapeCount() : 0, 0.0f);
}

bool SkinnedMeshRenderer::CheckIndex(int index, const char* what) const {
  const int count = mesh_ ? mesh_.Get()->BlendShapeCount() : 0;
  if (index >= 0 && index < count) return true;
  Log::Error(std::string(what) + ": blend shape index " + std::to_string(index) + " out of range (" +
                 std::to_string(count) + " shapes)",
             gameObject() ? gameObject()->Name() : "");
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!CheckIndex(index, "GetBlendShapeWeight")) return 0.0f;
  // A shape added since the mesh was set has no slot yet and reads 0 without an error.
  return static_cast<size_t>(index) < weights_.size() ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!CheckIndex(index, "SetBlendShapeWeight")) return;
  // Shapes added to the mesh after it was set get their slots on first write.
  if (weights_.size() <= static_cast<size_t>(index)) weights_.resize(index + 1, 0.0f);
  weights_[index] = weight;
}

}  // namespace engine
