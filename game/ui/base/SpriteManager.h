#pragma once
#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/ui/base/TypeToSpriteSO.h"

namespace pruxa {

// Sprites by kind, from the scene's sprite list.
class SpriteManager : public engine::Component {
  ENGINE_TYPE(SpriteManager)
 public:
  static inline engine::Ref<SpriteManager> Instance;

  // Editor data.
  engine::ResRef<TypeToSpriteSOList> SpriteSOList;
  engine::ResRef<engine::Sprite> DefaultSprite;

  void Awake() override;
  // The sprite of the list's first entry of that kind; the default sprite when there is none.
  engine::Sprite* GetSprite(SpriteType type) const;
};

}  // namespace pruxa
