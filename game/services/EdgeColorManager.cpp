/*
 * Finds the edge material afresh on each call and recolours it.
 */
#include "game/services/EdgeColorManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace pruxa {

void EdgeColorManager::ChangeEdgeColor(engine::Color color) {
  auto* renderer = GetComponentInChildren<engine::MeshRenderer>();
  EdgeMaterial = renderer ? renderer->SharedMaterial() : nullptr;
  engine::Material* m = EdgeMaterial.Get();
  // The name check keeps other shared materials from being recoloured, though EdgeMaterial still
  // records whatever was found.
  if (m && m->Name() == kEdgeMaterialName) m->SetColor(color);
}

}  // namespace pruxa
