#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

ENGINE_ENUM(DSType, int, None = 0, KC = 1, Progressive = 2, FantasyIsland = 3, Halloween = 4);

// The direct-sales campaign: its running type and items (from the remote settings), the report of where its
// branding was seen, and its hooks on the level flow.
class DSManager {
 public:
  // Created on first use; never fails.
  static DSManager& GetInstance();

  DSType type = DSType::None;
  // The names whose showing is reported while a campaign runs.
  std::vector<std::string> trackedScreens = {
      "SplashScreen", "FailUiController", "WinUiController", "ChestUnlockController",
      "CollectableOfferUiController", "UnlockUiController", "FashionWeekOfferUiController", "LevelEndEnvironment",
      "LevelEndWall", "LevelPlatformTexture", "SecondChanceUiController", "ChestInGameUIController",
      "BonusButtonClick", "BonusButtonShown", "BonusLevelStarted", "BonusLevelEnded", "DsHeelCollected",
      "DsHeelOfferCollected", "ChestOfferShown", "ItemRender", "DsHeelUnlock", "DsSkinUnlock", "DsPlayWithItem",
      "BonusLevelEndEnvironment"};

  // Reads the campaign type and its item list.
  void SetUpRemotes();
  DSType GetDsType() const { return type; }
  bool IsActive() const { return type != DSType::None; }
  // Sends "direct_sales_shown" for a listed name while a campaign runs; a blank `info` is left out.
  void SendDsEvent(const std::string& name, const std::string& info);
  // The campaign's items; none without a campaign.
  std::vector<ItemId> GetItemIdList() const { return IsActive() ? itemIds_ : std::vector<ItemId>{}; }
  // A branded level started: the platform, then the campaign pieces she wears, in outfit order.
  void TriggerLevelStart();
  // She reached the bonus finish of a branded level.
  void TriggerLevelComplete();
  // Normal levels and the campaign's own fashion-week level carry the branding; challenges and endless runs not.
  static bool IsDirectSalesBrandedLevel();
  // Entries separated by ','; blank ones are skipped, and so (logged) are ones that are not integers.
  static std::vector<ItemId> ParseItemIds(std::string_view text);

 private:
  std::vector<ItemId> itemIds_;
};

}  // namespace pruxa
