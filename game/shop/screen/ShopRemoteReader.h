#pragma once
#include <optional>
#include <string>

#include "game/economy/InventoryIds.h"
#include "game/shop/screen/RemoteShopSerializable.h"

namespace pruxa {

// The shop's section document (remote first, the packed one otherwise) and the shop's remote tuning.
class ShopRemoteReader {
 public:
  static constexpr const char* DEFAULT_JSON_PATH = "page_section_default_configs";
  static constexpr const char* kTag = "[LEGACY_SHOP_REMOTE_READER] ";

  // Replaces the document when one loads; otherwise the previous one stays.
  static void ReadShopRemoteJson();
  // The first row of that page and rarity, or none (also before any document loaded).
  static const RemoteShopSectionSerializable* GetPageSectionConfig(ItemType type, RareType rarity);
  static int GetWatchAdReward();
  static std::string GetCuteHeelRandomPrice();
  static std::string GetCuteJewelRandomPrice();
  static std::string GetStarHeelRandomPrice();
  static std::string GetStarJewelRandomPrice();
  // The built-in document, the packed resource's content.
  static std::string CreateDefaultJson();
  static RemoteShopSerializable DefaultDocument();
  static bool HasDocument();
};

}  // namespace pruxa
