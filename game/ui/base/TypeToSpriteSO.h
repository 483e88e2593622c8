/*
 * Defines the data assets that pair a kind with a sprite, and the list that
 * SpriteManager::GetSprite searches.
 */
#pragma once
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

ENGINE_ENUM(SpriteType, int, GemSprite = 1, Ticket = 2, DoubleGem = 3, TripleGem = 4, DoubleTicket = 5,
            TripleTicket = 6, CorvelleSprite = 10, ZephrineSprite = 11);

// The sprite shown for one kind of reward or model.
class TypeToSpriteSO : public engine::DataAsset {
  ENGINE_TYPE(TypeToSpriteSO)
 public:
  engine::ResRef<engine::Sprite> Sprite;
  // An entry whose kind is not set counts as GemSprite.
  SpriteType Type = SpriteType::GemSprite;
};
// A field added to the class has to be named here as well to be part of its JSON.
ENGINE_JSON(TypeToSpriteSO, Sprite, Type)

class TypeToSpriteSOList : public engine::DataAsset {
  ENGINE_TYPE(TypeToSpriteSOList)
 public:
  // Order matters when a kind appears twice: the lookup takes the first entry.
  std::vector<engine::ResRef<TypeToSpriteSO>> SpriteSOList;
};
ENGINE_JSON(TypeToSpriteSOList, SpriteSOList)

}  // namespace pruxa
