#include "game/services/CitySilhouetteManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace pruxa {

void CitySilhouetteManager::ChangeCityColor(engine::Color color) {
  auto* sprite = GetComponentInChildren<engine::SpriteRenderer>();
  if (!sprite) return;
  if (engine::Material* m = sprite->SharedMaterial()) m->SetColor(color);
}

}  // namespace pruxa
