#pragma once
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/storage/JsonRecord.h"

namespace pruxa::packshop {

// How the pack shop shows one model: her photo, the side it stands on and her showcase scene. Not the
// inventory's model definition, which shares the short name.
class ModelSo : public engine::DataAsset {
  ENGINE_TYPE_NAMED(ModelSo, "PackShopModelSo")
 public:
  std::string Id;
  engine::ResRef<engine::Sprite> Sprite;
  bool IsOnLeftSide = false;
  engine::ResRef<engine::Template> EnvironmentReference;
};
ENGINE_JSON(ModelSo, Id, Sprite, IsOnLeftSide, EnvironmentReference)

}  // namespace pruxa::packshop
