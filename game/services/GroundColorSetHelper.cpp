/*
 * Replaces ground materials across the scene by material identity. The renderer list is gathered
 * once, then the pairs run in order over it.
 */
#include "game/services/GroundColorSetHelper.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace pruxa {

void GroundColorSetHelper::Apply() {
  const auto renderers = engine::FindObjectsOfType<engine::MeshRenderer>(true);
  // Pairs build on each other: with A to B followed by B to C, a slot holding A ends as C. A pair
  // whose old material is unset is skipped.
  for (const MaterialSwap& pair : Pairs) {
    engine::Material* from = pair.Old.Get();
    if (!from) continue;
    for (engine::MeshRenderer* r : renderers) {
      auto materials = r->SharedMaterials();
      bool changed = false;
      for (auto& m : materials)
        if (m.Get() == from) {
          m = pair.New.Get();
          changed = true;
        }
      // Only a renderer with a replaced slot gets its list written back.
      if (changed) r->SetSharedMaterials(std::move(materials));
    }
  }
}

}  // namespace pruxa
