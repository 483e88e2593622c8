#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

ENGINE_ENUM(DSType, int, None = 0, KC = 1, Progressive = 2, FantasyIsland = 3, Halloween = 4);

// The direct-sales campaign: its running type (from the remote setting) and its hooks on the level flow.
class DSManager {
 public:
  // Created on first use; never fails.
  static DSManager& GetInstance();

  DSType type = DSType::None;
  // Screen names whose showing is reported while a campaign runs.
  std::vector<std::string> trackedScreens;

  bool IsActive() const { return type != DSType::None; }
  void SendDsEvent(const std::string& name, const std::string& info);
  std::vector<ItemId> GetItemIdList() const { return itemIds_; }
  void TriggerLevelStart();
  void TriggerLevelComplete();
  int LevelStartCount() const { return levelStarts_; }

 private:
  std::vector<ItemId> itemIds_;
  int levelStarts_ = 0;
};

}  // namespace pruxa
