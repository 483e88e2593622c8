#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "game/economy/packs/IAPShopItemList.h"
#include "game/economy/packs/IapData.h"

namespace pruxa {

// A block title of the pack shop and its ribbon.
struct TitleRowData {
  static constexpr const char* kName = "TitleRowData";
  engine::Ref<engine::Sprite> RibbonSprite;
  std::string Title;
};

// One or two model-skin entries side by side.
struct PairRowData {
  static constexpr const char* kName = "PairRowData";
  std::vector<IAPShopItemPair> IapShopItemPairList;
};

// A model pack row, or the featured row at the top with its own showcase.
struct SingleRowData {
  static constexpr const char* kName = "SingleRowData";
  pruxa::BundlePackInfo BundlePackInfo;
  engine::Ref<engine::Sprite> ModelPhoto;
  bool IsOnLeftSide = false;
  engine::ResRef<engine::Template> Environment;
  BundlePack Pack;
  bool IsFeatured = false;
};

// One row of the pack shop's list.
using ShopData = std::variant<TitleRowData, PairRowData, SingleRowData>;

inline const char* ShopDataName(const ShopData& row) {
  return std::visit([](const auto& r) { return std::decay_t<decltype(r)>::kName; }, row);
}

}  // namespace pruxa
