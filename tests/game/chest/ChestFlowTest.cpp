/*
 * Plays one chest visit on the assembled game, from three saved keys through the chest room to the
 * win screen. Remote chest settings are stored before the world is built, and the level is
 * completed only once the key manager holds the keys.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/KeyManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/game/chest/ChestFixture.h"

namespace pruxa::test {
namespace {

// Goes through the button's own click handling rather than raising its event directly.
void Tap(engine::Button& button) {
  engine::PointerEventData event;
  button.OnPointerClick(event);
}

TEST_F(ChestTest, ThreeSavedKeysOpenTheChestRoomBeforeTheWinScreen) {
  Remote({}, {{"chest_items", "20,14"}, {"chest_item_index", "1;2"}});
  BuildGameWorld(hw.world());
  hw.Step();
  VurnPrefAdapter::SetInt(KeyManager::KeyPrefName, 3);
  // The keys were saved after the world was built, so the manager is woken again to read them.
  KeyManager::Instance->Awake();
  GameManager& game = *GameManager::Instance;
  game.StartLevel();
  game.CompleteLevel(1);

  ChestUnlockController* room = UiLocator::GetUi<ChestUnlockController>();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->IsShown());
  hw.StepSeconds(0.4f);  // the fade-in
  EXPECT_EQ(KeyManager::Instance->GetKeyAmount(), 0) << "the keys open the chest";
  WinUiController* win = UiLocator::GetUi<WinUiController>();
  EXPECT_FALSE(win->IsShown()) << "the chest room comes first";

  for (int i = 0; i < 3; ++i) Tap(*room->Chests()[i]->Button);
  ItemSerializable* prize = InventoryManager::Instance->GetItem(ItemId::ShopItem_20);
  EXPECT_FALSE(prize->IsItemLocked()) << "the first opening held the prize";
  ASSERT_TRUE(hw.StepUntil([&] { return room->LoseIt->gameObject()->ActiveSelf(); }, 300));
  Tap(*room->LoseIt);
  EXPECT_TRUE(win->IsShown());
  EXPECT_EQ(VurnPrefAdapter::GetInt("OpenedChestCount", -1), -1) << "a taken prize does not move the position";
  EXPECT_EQ(game.chestDataStore->GetShopItemId(), ItemId::ShopItem_14);
  // The index of the taken prize moves to the back: "1;2" becomes "2;1", so item 14, second in
  // "20,14", is next.
  EXPECT_EQ(VurnPrefAdapter::GetString("ChestIndexData"), "2;1");
}

}  // namespace
}  // namespace pruxa::test
