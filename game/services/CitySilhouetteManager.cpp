/*
 * Moves the skyline along with the runway character and recolours it. The character is picked at
 * level start and followed each frame until the component is disabled or the character is gone.
 */
#include "game/services/CitySilhouetteManager.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/VurnGameManager.h"
#include "game/gameplay/runner/CharacterManager.h"

namespace pruxa {

void CitySilhouetteManager::OnEnable() {
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &CitySilhouetteManager::OnLevelStart);
}

void CitySilhouetteManager::OnDisable() {
  subscriptions_.Clear();
  Character = nullptr;
}

void CitySilhouetteManager::OnLevelStart() {
  // Fashion-week levels leave the character empty, which makes LateUpdate return early and the
  // skyline stay put.
  const bool fashionWeek = GameManager::Instance && GameManager::Instance->IsFashionWeekLevel();
  Character = !fashionWeek && CharacterManager::Instance ? CharacterManager::Instance->Character() : nullptr;
}

// Runs after the frame's ordinary updates and copies only Z, so the skyline keeps its own X and Y.
void CitySilhouetteManager::LateUpdate() {
  engine::GameObject* character = Character.Get();
  if (!character) return;
  engine::Vector3 p = transform()->Position();
  p.z = character->transform()->Position().z;
  transform()->SetPosition(p);
}

void CitySilhouetteManager::ChangeCityColor(engine::Color color) {
  auto* sprite = GetComponentInChildren<engine::SpriteRenderer>();
  if (!sprite) return;
  // Being shared, the material changes colour for every renderer that uses it.
  if (engine::Material* m = sprite->SharedMaterial()) m->SetColor(color);
}

}  // namespace pruxa
