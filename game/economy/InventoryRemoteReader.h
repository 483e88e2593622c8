#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/RemoteKey.h"
#include "game/economy/InventoryDataSo.h"
#include "game/economy/RemoteInventory.h"

namespace pruxa {

// Reads the item catalogue (remote, else the packed one) and cleans it: excluded ids go, and skins that no
// catalogue model owns, and models left without a skin.
class InventoryRemoteReader {
 public:
  static constexpr const char* kTag = "[INVENTORY_REMOTE_READER] ";
  static constexpr const char* kLocalPath = "RemoteInventory/default_legacy";
  static constexpr const char* kDefaultItemExcludeList = "223,221,222,322,323,324,325";

  static std::optional<RemoteInventorySerializable> ReadAndValidate(const InventoryDataSo& inventoryData);
  // From the definitions of the last read: EMPTY / Empty for ids without one.
  static ItemType GetItemType(ItemId id);
  static ModelId GetConnectedModelId(ItemId id);
  // Nothing for a blank value; throws std::invalid_argument for a part that is not a decimal integer.
  static std::optional<std::vector<int>> GetIntList(RemoteKey key, const std::string& defaultValue);

 private:
  static std::optional<RemoteInventorySerializable> Read();
  static void Exclude(RemoteInventorySerializable& inventory);
  static void DropForeignSkins(RemoteInventorySerializable& inventory);
  static void CleanSkinLists(RemoteInventorySerializable& inventory);
};

}  // namespace pruxa
