#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonRecord.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// One entry of the level-progress unlock queue: the item and how many completed levels fill its bar.
struct RewardedConfig {
  ItemId ShopItemId = ItemId::EMPTY;
  int LevelCount = 0;
};
struct RewardedList {
  std::vector<RewardedConfig> RewardedConfigs;
  // The level count of the first config with that item, -1 when none.
  int GetItemProgressCost(ItemId id) const;
};

// One saved queue entry.
struct ShopDataSerializable {
  int ShopItemId = static_cast<int>(ItemId::EMPTY);
  int ProgressCount = 0;
  bool IsShown = false;
};
ENGINE_JSON(ShopDataSerializable, ShopItemId, ProgressCount, IsShown)

// The saved queue, head first, with the levels completed towards its head.
struct ShopDataListSerializable {
  int ActiveIndex = 0;
  std::vector<ShopDataSerializable> ShopDataSerializableList;
  bool IsContain(ItemId id) const;
};
ENGINE_JSON(ShopDataListSerializable, ActiveIndex, ShopDataSerializableList)

// The level-progress unlock queue: items unlocked by completing levels, built from a remote order (or the
// built-in list) and reconciled with the saved progress at every start.
class RewardedDataStore : public engine::Component {
  ENGINE_TYPE(RewardedDataStore)
 public:
  static constexpr const char* RewardedPrefs = "RewardedProgressData";
  static constexpr const char* DefaultRewardedData =
      "105,5;8,5;102,5;9,5;3,5;7,5;2,5;6,5;101,5;103,5;104,5;106,5;4,5;107,5;108,5;113,5;120,5;121,5;122,5;"
      "123,10;124,10;125,10;126,20;1041,10;1042,10;1037,10;1038,10;1015,10;5,10";

  // "id,count;id,count": none for a text without a pair, or with a bad, repeated or zero-count piece
  // (then `error` names it).
  static std::optional<RewardedList> ParseOrder(const std::string& value, std::string& error);

  void Initialize(const RewardedList& rewardedList);
  const RewardedList& GetRemoteRewardedList() const { return remoteRewardedList_; }

  // Drops unlocked items, then whether the level being completed fills the head's bar.
  bool IsRewardedReady();
  float GetRewardedProgressionBasePoint() const;
  float GetRewardedProgressionEndPoint() const;
  ItemId GetItemId() const;
  void SetRewardedItemAsShown();
  void IncreaseActiveRewardedIndex();
  void PassRewardedItem(bool isAccept);
  bool IsItemRewarded(ItemId itemId) const;

  const ShopDataListSerializable* Document() const {
    return shopDataListSerializable_ ? &*shopDataListSerializable_ : nullptr;
  }

 private:
  void LoadDocument();
  void RemoveUnlockedItems();
  bool IsEmpty() const;
  ShopDataSerializable& Head() { return shopDataListSerializable_->ShopDataSerializableList.front(); }
  const ShopDataSerializable& Head() const { return shopDataListSerializable_->ShopDataSerializableList.front(); }
  void Save() const;

  RewardedList originalRewardedList_;
  RewardedList remoteRewardedList_;
  std::optional<ShopDataListSerializable> shopDataListSerializable_;
};

}  // namespace pruxa
