#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonRecord.h"

namespace pruxa {

// Where the shop page's showroom picture sits on one screen height, and its side.
class ShopTextureConfig : public engine::DataAsset {
  ENGINE_TYPE(ShopTextureConfig)
 public:
  float PositionY = 0;
  float Size = 0;
};
ENGINE_JSON(ShopTextureConfig, PositionY, Size)

}  // namespace pruxa
