/*
 * Checks how ChestDataStore picks the chest index and the prize for a room, and what survives from
 * one launch to the next. Launch builds a fresh store on the same saved preferences, so lists
 * changed in memory are lost while the saved order and position carry over. The index order turns
 * and is saved at each read, whereas the prize position moves on when a prize is passed.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/ChestDataStore.h"
#include "game/core/RewardedDataStore.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "tests/game/chest/ChestFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;
using Items = std::vector<ItemId>;

class ChestRotationTest : public ChestTest {
 protected:
  // A new launch of the store on the saved preferences.
  ChestDataStore& Launch(const Settings& versioned = {}) {
    // Settings, default indexes and queue are all in place before Initialize. The previous store
    // is destroyed here, so a reference from an earlier Launch must not be used after this call.
    Remote({}, versioned);
    if (store_) engine::Destroy(*store_->gameObject());
    hw.Step();
    store_ = engine::GameObject::Create("ChestDataStore")->AddComponent<ChestDataStore>();
    // The default order uses numbers that no remote order in these tests contains, so a fallback
    // is easy to tell apart.
    store_->liveChestIndexes = {4, 5};
    store_->rewardedDataStore = queue_;
    store_->Initialize();
    return *store_;
  }
  InventoryManager& Inventory() {
    if (!InventoryManager::Instance)
      engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>()->Initialize();
    return *InventoryManager::Instance;
  }
  // Call this before Launch, which hands queue_ to the store; until then the store gets a null
  // queue. The given item stands first in the unlock order.
  void Queue(ItemId id) {
    Remote({}, {{"rewarded_order", std::to_string(static_cast<int>(id)) + ",5"}});
    queue_ = engine::GameObject::Create("RewardedDataStore")->AddComponent<RewardedDataStore>();
    queue_->Initialize({});
  }
  static std::string SavedOrder() { return VurnPrefAdapter::GetString(ChestDataStore::ChestIndexPref, "?"); }

  engine::Ref<ChestDataStore> store_;
  engine::Ref<RewardedDataStore> queue_;
};

TEST_F(ChestRotationTest, SavedOrderRotatesOnePlaceAPerRoom) {
  VurnPrefAdapter::SetString(ChestDataStore::ChestIndexPref, "2;0;1");
  ChestDataStore& store = Launch({{"chest_item_index", "7;8"}});
  EXPECT_EQ(SavedOrder(), "7;8") << "a changed remote order stands for the next launch";
  // A read takes the front index, moves it to the back and saves the result: "2;0;1" gives 2 and
  // leaves "0;1;2". The first read thus overwrites the "7;8" saved at launch.
  const std::vector<std::pair<int, std::string>> rooms = {{2, "0;1;2"}, {0, "1;2;0"}, {1, "2;0;1"}};
  for (const auto& [index, saved] : rooms) {
    EXPECT_EQ(store.GetChestIndex(), index);
    EXPECT_EQ(SavedOrder(), saved);
  }
}

TEST_F(ChestRotationTest, ChangedRemoteOrderTakesOverAtTheNextLaunchUnlessARoomRotates) {
  for (bool roomInBetween : {false, true}) {
    SCOPED_TRACE(roomInBetween ? "a chest room in the launch of the change" : "no chest room");
    VurnPrefAdapter::DeleteAll();
    Launch({{"chest_item_index", "0;1"}});
    EXPECT_EQ(SavedOrder(), "0;1");
    ChestDataStore& changed = Launch({{"chest_item_index", "1;2"}});
    EXPECT_EQ(SavedOrder(), "1;2");
    if (roomInBetween) {
      EXPECT_EQ(changed.GetChestIndex(), 0) << "this launch still rotates the saved order";
    }
    // The remote text is the same as last time, so the saved order is used. Without a room that is
    // "1;2". With one, the old "0;1" was turned and saved as "1;0", so the first read gives 1 in
    // both cases and the second tells them apart.
    ChestDataStore& next = Launch({{"chest_item_index", "1;2"}});
    EXPECT_EQ(next.GetChestIndex(), 1);
    EXPECT_EQ(next.GetChestIndex(), roomInBetween ? 0 : 2);
  }
}

TEST_F(ChestRotationTest, RemoteOrderWithoutNumbersNeverBecomesTheSavedOrder) {
  Launch({{"chest_item_index", "a;b"}});
  hw.ExpectLog(LogLevel::Info, "Chest Indexes a;b");
  hw.ExpectLog(LogLevel::Warning, "Remote Chest Indexes Parsing Failed Using Default");
  EXPECT_EQ(SavedOrder(), "4;5") << "the default order is saved, not the text";
  ChestDataStore& next = Launch({{"chest_item_index", "a;b"}});
  EXPECT_EQ(next.GetChestIndex(), 4);
  EXPECT_EQ(next.GetChestIndex(), 5);

  VurnPrefAdapter::DeleteAll();
  ChestDataStore& empty = Launch();
  // Cleared after Initialize: the list is looked at again on each read, and an empty one gives -1.
  empty.liveChestIndexes.clear();
  EXPECT_EQ(empty.GetChestIndex(), -1);
}

TEST_F(ChestRotationTest, PrizeListFromRemoteText) {
  Inventory();
  struct Row {
    const char* text;  // null: the built-in list
    Items items;
    bool warned;
  };
  // Blank entries are skipped, but one bad entry rejects the whole list, the valid 20 included.
  // "-1" is the accepted way to ask for no prizes, so it gives an empty list without a warning.
  const std::vector<Row> rows = {
      {nullptr, {ItemId::ShopItem_20, ItemId::ShopItem_14}, false},  // first two of sixteen
      {" 20 , ,14,", {ItemId::ShopItem_20, ItemId::ShopItem_14}, false},
      {"-1", {}, false},
      {"20,x", {}, true},
      {" ", {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text ? row.text : "built in");
    // Each row counts the warnings of its own launch.
    hw.log().Clear();
    ChestDataStore& store = row.text ? Launch({{"chest_items", row.text}}) : Launch();
    Items items = store.ChestItems();
    if (!row.text) {
      EXPECT_EQ(items.size(), 16u);
      items.resize(2);
    }
    EXPECT_EQ(items, row.items);
    EXPECT_EQ(hw.log().Count(LogLevel::Warning, "Remote Chest Item Parsing Failed Using Default"), row.warned ? 1 : 0);
    if (row.items.empty()) {
      EXPECT_EQ(store.GetShopItemId(), ItemId::EMPTY);
    }
  }
}

TEST_F(ChestRotationTest, OwnedQueuedAndUnknownCandidates) {
  Inventory().GetItem(ItemId::ShopItem_20)->Unlock(true, false, false, -1);
  ChestDataStore& store = Launch({{"chest_items", "20,14"}});
  EXPECT_EQ(store.GetShopItemId(), ItemId::ShopItem_14);
  EXPECT_EQ(store.ChestItems(), Items{ItemId::ShopItem_14}) << "the owned item is dropped for this run";
  // Owned items are filtered when a prize is asked for, not when the list is read, so a new launch
  // holds both entries again.
  EXPECT_EQ(Launch({{"chest_items", "20,14"}}).ChestItems().size(), 2u) << "and back at the next launch";

  Queue(ItemId::ShopItem_24);
  EXPECT_EQ(Launch({{"chest_items", "24,19"}}).GetShopItemId(), ItemId::ShopItem_19) << "the unlock queue's item";
  // An unknown id is not skipped like an owned or queued one: the answer is EMPTY although 19
  // follows it.
  EXPECT_EQ(Launch({{"chest_items", "9999,19"}}).GetShopItemId(), ItemId::EMPTY) << "unknown to the inventory";
}

TEST_F(ChestRotationTest, PassingMovesOnByModuloAndTakingRemovesThePrize) {
  Inventory();
  ChestDataStore& store = Launch({{"chest_items", "20,14"}});
  const Items offered = {ItemId::ShopItem_20, ItemId::ShopItem_14, ItemId::ShopItem_20, ItemId::ShopItem_14};
  for (ItemId expected : offered) {
    EXPECT_EQ(store.GetShopItemId(), expected);
    store.OnItemNotTaken();
  }
  EXPECT_EQ(VurnPrefAdapter::GetInt(ChestDataStore::OpenedChestCountPref, -1), 4);

  ChestDataStore& next = Launch({{"chest_items", "20,14"}});
  // The saved position is not wrapped, only its use is. Passing once more makes it 5, and 5 % 2 =
  // 1 picks item 14; once that is taken, 5 % 1 = 0 picks item 20.
  EXPECT_EQ(next.CurrentChestIndex(), 4);
  next.OnItemNotTaken();
  EXPECT_EQ(next.GetShopItemId(), ItemId::ShopItem_14);
  next.OnItemTaken();
  EXPECT_EQ(next.ChestItems(), Items{ItemId::ShopItem_20});
  EXPECT_EQ(next.GetShopItemId(), ItemId::ShopItem_20) << "the position stays: the following entry is offered";

  // The C++ remainder of -1 % 2 is -1, which is no valid index; the position has to wrap to 1, the
  // last of the two entries.
  VurnPrefAdapter::SetInt(ChestDataStore::OpenedChestCountPref, -1);
  EXPECT_EQ(Launch({{"chest_items", "20,14"}}).GetShopItemId(), ItemId::ShopItem_14) << "a negative position wraps";
}

}  // namespace
}  // namespace pruxa::test
