#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// The chest reward rotation. Its prize list comes with the chest room; until then it reads the remote gem
// amounts only.
class ChestDataStore : public engine::Component {
  ENGINE_TYPE(ChestDataStore)
 public:
  void Initialize();
  bool Initialized() const { return initialized_; }
  const std::vector<int>& GemAmounts() const { return gemAmounts_; }
  // The prize rotation comes with the chest room: until then the first chest and no best item.
  int GetChestIndex() const { return 0; }
  ItemId GetShopItemId() const { return ItemId::EMPTY; }
  void OnItemTaken() {}
  void OnItemNotTaken() {}

 private:
  std::vector<int> gemAmounts_;
  bool initialized_ = false;
};

}  // namespace pruxa
