/*
 * Looks up sprites by kind in a data list, with a default as the fallback.
 */
#include "game/ui/base/SpriteManager.h"

#include "engine/assets/Resources.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void SpriteManager::Awake() {
  // A manager that fails to claim Instance leaves the data type registration alone.
  if (!ClaimInstance(this, Instance)) return;
  engine::Resources::RegisterDataType<TypeToSpriteSO>();
  engine::Resources::RegisterDataType<TypeToSpriteSOList>();
}

engine::Sprite* SpriteManager::GetSprite(SpriteType type) const {
  // Unresolved entries are skipped. A matching entry ends the search even if its own sprite is
  // unset.
  if (const TypeToSpriteSOList* list = SpriteSOList.Get())
    for (const engine::ResRef<TypeToSpriteSO>& entry : list->SpriteSOList)
      if (const TypeToSpriteSO* so = entry.Get(); so && so->Type == type) return so->Sprite.Get();
  return DefaultSprite.Get();
}

}  // namespace pruxa
