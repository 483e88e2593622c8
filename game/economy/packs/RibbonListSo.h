#pragma once
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/storage/JsonRecord.h"

namespace pruxa {

// The pack shop's title ribbons: 0 over the model packs, 1 over the model skins.
class RibbonListSo : public engine::DataAsset {
  ENGINE_TYPE(RibbonListSo)
 public:
  static constexpr const char* kPath = "IAPShop/RibbonList";
  std::vector<engine::ResRef<engine::Sprite>> List;
};
ENGINE_JSON(RibbonListSo, List)

}  // namespace pruxa
