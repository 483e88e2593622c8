// The shop screen on the assembled game scene: opened from the main menu, its tabs, cards and exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"
#include "game/shop/ShopHeelExtension.h"
#include "game/shop/screen/SectionGridCellView.h"
#include "game/shop/screen/SectionGridController.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/shop/screen/ShopItemController.h"
#include "game/shop/screen/ShopManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace pruxa::test {
namespace {

using State = ShopItemController::ShopItemViewState;

// Reads the outfit held by the inventory, not what the runway character shows, so a test can
// compare the two. When the state has no heel entry the answer is EMPTY.
ItemId WornHeel() {
  UserActiveGameState state = InventoryManager::Instance->GetUserActiveGameState();
  ItemInfo* info = InventoryUtility::GetItemTypeState(state, ItemType::HEELS);
  return info ? info->itemId : ItemId::EMPTY;
}

// Every heel component of the runway character shows that heel.
bool RunwayWears(const WardrobeScene& s, ItemId heel) {
  // all_of holds for an empty range, so without the empty check a character with no heel component
  // at all would count as wearing any heel.
  auto shoes = s.Her().GetComponentsInChildren<ShopHeelExtension>(true);
  return !shoes.empty() && std::all_of(shoes.begin(), shoes.end(), [heel](ShopHeelExtension* e) { return e->ItemId == heel; });
}

// Searches the shop's buttons by page id and skips empty references. Null comes back when no
// button has the type, so the result has to be checked before it is tapped.
ShopPageButton* Tab(ItemType type) {
  for (const auto& ref : ShopManager::Instance->PageButtons()->Buttons())
    if (ref && ref->GetShopPageId() == type) return ref.Get();
  return nullptr;
}

TEST(ShopScreen, MenuToHeelsWearsAnOwnedHeelOnTheRunwayAndAfterARestart) {
  {
    WardrobeScene s;
    IntroManager* menu = IntroManager::Instance.Get();
    ASSERT_NE(menu, nullptr);
    IntroUiController* intro = UiLocator::GetUi<IntroUiController>();
    ASSERT_TRUE(intro && intro->ModelsPageButton);
    intro->ModelsPageButton->onClick.Raise();
    // The click only starts the opening; the world has to be stepped before the page is asked
    // whether it is shown.
    s.hw.StepSeconds(0.5f);
    ModelsPageUiProvider* page = UiLocator::GetUi<ModelsPageUiProvider>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsShown());
    ShopManager* shop = ShopManager::Instance.Get();
    ASSERT_NE(shop->ShownSection(), nullptr);
    EXPECT_EQ(shop->ShownSection()->ItemType, ItemType::SKIN) << "a normal opening shows the model's skins";

    ShopPageButton* heels = Tab(ItemType::HEELS);
    ASSERT_NE(heels, nullptr);
    heels->gameObject()->GetComponent<engine::Button>()->onClick.Raise();  // the player's tap
    s.hw.StepSeconds(0.5f);
    ShopSectionData* section = shop->ShownSection();
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->ItemType, ItemType::HEELS);
    // Own one more heel of the section on screen; its card turns tappable.
    ItemSerializable* other = nullptr;
    // The first heel that is not worn is taken. Tapping the worn one would leave the outfit as it
    // was, and the check after the tap would prove nothing.
    for (ItemSerializable* item : section->GetItemSerializableList())
      if (item->GetItemId() != WornHeel()) {
        other = item;
        break;
      }
    ASSERT_NE(other, nullptr);
    // A heel that is already owned is used as it stands. The unlock comes before the cell is
    // opened because the card is later looked up among the UNLOCKED ones.
    if (other->IsItemLocked()) other->Unlock(true, false, false, -1);
    SectionGridController* grid = shop->SectionGrid.Get();
    // The heel may sit in another cell than the one in view, so its cell index is looked up and
    // opened, and a step passes before the active cell is read.
    grid->OpenShopItemCellView(grid->GetShopItemCellViewDataIndex(other->GetItemId(), 0));
    s.hw.Step();
    SectionGridCellView* cell = grid->GetActiveCellView();
    ASSERT_NE(cell, nullptr);
    ShopItemController* card = nullptr;
    for (ShopItemController* c : cell->CollectShopItemViews(State::UNLOCKED))
      if (c->BindingItemId == other->GetItemId()) card = c;
    ASSERT_NE(card, nullptr) << "the owned heel's card is on the page";
    card->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
    s.hw.Step();
    // The tap changes the inventory's outfit and the card's state together, while the runway model
    // still lags behind.
    EXPECT_EQ(WornHeel(), other->GetItemId());
    EXPECT_EQ(card->ViewState, State::SELECTED);

    EXPECT_FALSE(RunwayWears(s, other->GetItemId())) << "the runway model is dressed when the shop closes";
    ShopCanvasController* canvas = page->Canvas();
    canvas->ExitButton->onClick.Raise();
    s.hw.StepSeconds(0.5f);
    EXPECT_FALSE(page->IsShown());
    EXPECT_TRUE(menu->IsShown()) << "leaving without a continuation gives the menu back";
    // Together with the false result before the exit, this ties the change of shoes to the closing
    // of the shop.
    EXPECT_TRUE(RunwayWears(s, other->GetItemId()));
    // The level is played, failed and restarted: the new run's character is dressed from the saved outfit.
    GameManager& game = *GameManager::Instance;
    game.StartLevel();
    game.FailLevel();
    game.RestartLevel();
    s.hw.Step();
    game.StartLevel();
    s.hw.Step();
    // The heel must come through the restart with no second visit to the shop.
    EXPECT_TRUE(RunwayWears(s, other->GetItemId()));
  }
}

}  // namespace
}  // namespace pruxa::test
