#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/render/Sprite.h"
#include "game/economy/packs/ModelListSo.h"
#include "game/economy/packs/PackShopModelSo.h"
#include "game/economy/packs/ShopData.h"

namespace pruxa {

// Builds the pack shop's rows: the featured row, the model skins in pairs under their title, then one row per
// model pack queue that has a pack on offer and its texts, under theirs.
class BundleDataParser {
 public:
  static constexpr const char* kModelSkinsTerm = "MODEL SKINS";
  static constexpr const char* kModelPacksTerm = "QUEEN S MODEL";

  // `list` may be null (nothing listed); the catalogue is PurchaseManager::Instance.
  static std::vector<ShopData> Parse(const IAPShopItemList* list,
                                     const std::vector<engine::ResRef<engine::Sprite>>& ribbons,
                                     const std::vector<ModelListSo::Entry>& models);
  // The look of the first model whose key occurs in the pack id.
  static const packshop::ModelSo* GetModelSo(std::string_view packId, const std::vector<ModelListSo::Entry>& models);
};

}  // namespace pruxa
