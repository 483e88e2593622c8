// The campaign's bonus offers after the win screen of a direct-sales bonus level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/InventoryManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/ui/offers/CollectableOfferUiController.h"
#include "game/ui/offers/JewelOfferUIController.h"
#include "game/ui/offers/UnlockUiController.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/game/levelend/LevelEndFixture.h"

namespace pruxa::test {
namespace {

using Strings = std::vector<std::string>;

struct BonusCase {
  const char* name;
  std::vector<ItemId> unlocked;  // of the three bonus items; the others stay locked
  bool screens;
  Strings offers;  // the screens opened, in order
};

class BonusChain : public LevelEndTest, public ::testing::WithParamInterface<BonusCase> {};

// Each offer is closed as the player would; the finish action (the next level) runs once at the end.
TEST_P(BonusChain, OffersEachLockedItemOnceThenFinishes) {
  const BonusCase& c = GetParam();
  Remote({}, {{"direct_sales_type", "4"}});
  // The three offer screens are placed by hand below (or left out).
  Boot({"UnlockUiController", "CollectableOfferUiController", "JewelOfferUIController"});
  for (ItemId id : {ItemId::LizWitch, ItemId::LizWitchShoe, ItemId::WitchHat}) {
    ItemSerializable* item = InventoryManager::Instance->GetItem(id);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->IsItemLocked());
  }
  for (ItemId id : c.unlocked) InventoryManager::Instance->GetItem(id)->Unlock(true, false, false, 0);
  UnlockUiController* unlock = c.screens ? AddScreen<UnlockUiController>() : nullptr;
  CollectableOfferUiController* heel = c.screens ? AddScreen<CollectableOfferUiController>() : nullptr;
  JewelOfferUIController* jewel = c.screens ? AddScreen<JewelOfferUIController>() : nullptr;

  FashionWeekProgress week;
  week.Name = "halloween";  // the campaign's bonus level in any letter case
  week.LevelData = Game().Levels().Levels[0];
  Game().InitializeLevel(&week, false, false);
  ASSERT_TRUE(Game().IsDirectSalesBonusLevel());
  TapToStart();
  Game().CompleteLevel(1);
  auto* win = UiLocator::GetUi<WinUiController>();
  EXPECT_EQ(win->variant, "ShowWithMagazineCover");
  events.clear();
  LoseIt();

  // Closes whichever offer is up, as the player would; the unlock screen passes on through its completion.
  Strings offers;
  auto close = [&](ItemOfferUiController* offer, const char* name, ItemId expected) {
    if (!offer || !offer->IsShown()) return false;
    offers.push_back(name);
    EXPECT_EQ(offer->ShownItem(), expected);
    EXPECT_TRUE(offer->IsBonusOffer());
    offer->OnLose();
    return true;
  };
  for (int round = 0; round < 5; ++round) {
    if (unlock && unlock->IsShown()) {
      offers.push_back("unlock");
      EXPECT_EQ(unlock->OfferedItemId(), ItemId::LizWitch);
      EXPECT_TRUE(unlock->IsBonusOffer());
      unlock->Hide();
      unlock->OnComplete()();
    } else if (!close(heel, "heel", ItemId::LizWitchShoe)) {
      close(jewel, "jewel", ItemId::WitchHat);
    }
  }
  EXPECT_EQ(offers, c.offers);
  EXPECT_EQ(Count("OnLevelInitialized"), 1) << "the finish action ran once";
  EXPECT_FALSE(Game().IsFashionWeekLevel());
  if (!c.screens) {
    EXPECT_EQ(hw.log().Count(engine::LogLevel::Error, "the bonus chain goes on without it"), 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, BonusChain,
    ::testing::Values(
        BonusCase{"all_unlocked", {ItemId::LizWitch, ItemId::LizWitchShoe, ItemId::WitchHat}, true, {}},
        BonusCase{"only_the_hat_locked", {ItemId::LizWitch, ItemId::LizWitchShoe}, true, {"jewel"}},
        BonusCase{"all_locked", {}, true, {"unlock", "heel", "jewel"}},
        BonusCase{"all_locked_without_their_screens", {}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A normal level's win goes straight to its finish action, whatever the campaign items' state.
TEST_F(LevelEndTest, ANormalLevelsWinSkipsTheBonusOffers) {
  Remote({}, {{"direct_sales_type", "4"}});
  Boot();
  auto* unlock = AddScreen<UnlockUiController>();
  TapToStart();
  Game().CompleteLevel(1);
  events.clear();
  LoseIt();
  EXPECT_FALSE(unlock->IsShown());
  EXPECT_EQ(Count("OnLevelInitialized"), 1);
  EXPECT_EQ(Game().GetLevel(), 1);
}

}  // namespace
}  // namespace pruxa::test
