/*
 * Checks the queue of items offered as rewards: how the remote order and the saved progress are
 * merged into it, and how completed levels, declined offers and owned items move it on. Start
 * destroys the current store and creates another on the same saved preferences, which stands for a
 * new launch of the game. ActiveIndex counts the levels done for the head of the queue, and the
 * head is ready once the index reaches its level count minus one. The inventory is set up before
 * any store, because owned items are dropped from the queue.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/RewardedDataStore.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "tests/game/chest/ChestFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;
using Ids = std::vector<ItemId>;

class RewardedQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>()->Initialize();
  }
  // The remote configuration is a singleton and outlives the fixture, so an order left in it would
  // reach the next test.
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }

  // A new start of the store on the saved progress, with `order` as the remote order (the default when empty).
  RewardedDataStore& Start(const std::string& order = "", const RewardedList& builtIn = Builtin()) {
    Remote({}, order.empty() ? Settings{} : Settings{{"rewarded_order", order}});
    // The old store is destroyed and a frame stepped before the new one is created, so the two
    // never run side by side. A reference returned by an earlier Start must not be used after
    // this.
    if (store_) engine::Destroy(*store_->gameObject());
    hw.Step();
    store_ = engine::GameObject::Create("RewardedDataStore")->AddComponent<RewardedDataStore>();
    store_->Initialize(builtIn);
    return *store_;
  }
  // This list counts only when the remote order cannot be used; the failing orders below end up
  // with exactly these two items.
  static RewardedList Builtin() { return RewardedList{{{ItemId::Liz, 3}, {ItemId::Nova, 4}}}; }
  Ids Queue() const {
    Ids ids;
    for (const ShopDataSerializable& e : store_->Document()->ShopDataSerializableList)
      ids.push_back(static_cast<ItemId>(e.ShopItemId));
    return ids;
  }
  void Own(ItemId id) { InventoryManager::Instance->GetItem(id)->Unlock(true, false, false, -1); }

  engine::test::HeadlessWorld hw;
  engine::Ref<RewardedDataStore> store_;
};

TEST_F(RewardedQueueTest, DefaultHeadFillsOverFiveLevelsAndOpensAtTheFifth) {
  RewardedDataStore& store = Start();
  hw.ExpectLog(LogLevel::Info, std::string("Level Order ") + RewardedDataStore::DefaultRewardedData);
  hw.ExpectLog(LogLevel::Info, "Remote Rewarded Level Processed Successfully");
  ASSERT_EQ(store.GetItemId(), static_cast<ItemId>(105));
  // The head needs five levels. With 0 to 3 done it is not ready; after the fourth the index is 4,
  // the progress runs from 4/5 to 5/5 and the offer is due.
  for (int completed = 0; completed < 4; ++completed) {
    EXPECT_FALSE(store.IsRewardedReady()) << completed << " levels done";
    store.IncreaseActiveRewardedIndex();
  }
  EXPECT_FLOAT_EQ(store.GetRewardedProgressionBasePoint(), 0.8f);
  EXPECT_FLOAT_EQ(store.GetRewardedProgressionEndPoint(), 1.0f);
  EXPECT_TRUE(store.IsRewardedReady()) << "the level being completed is the fifth";
  store.SetRewardedItemAsShown();

  // The second store starts from the saved text alone, so the index and the shown mark must have
  // been written by the calls above.
  RewardedDataStore& again = Start();
  EXPECT_EQ(again.Document()->ActiveIndex, 4) << "progress outlives the launch";
  EXPECT_TRUE(again.Document()->ShopDataSerializableList.front().IsShown);
  EXPECT_TRUE(again.IsRewardedReady());
}

TEST_F(RewardedQueueTest, RemoteOrderTexts) {
  struct Case {
    std::string order;
    Ids queue;
    std::string warning;  // empty: parsed
  };
  // One bad piece rejects the whole order: "105,5;105,3" does not keep its first entry but falls
  // back to the built-in list.
  const std::string failed = "Remote Rewarded Level Parsing Failed Using Default";
  // Blank pieces and a trailing semicolon are skipped, so the first text yields two items. A text
  // made only of blanks yields none and counts as a failure, with no piece named in the warning.
  const std::vector<Case> cases = {
      {"8,3; ;105,2;", {ItemId::Liz, static_cast<ItemId>(105)}, ""},
      {"105", {ItemId::Liz, ItemId::Nova}, failed + " piece \"105\" is not an item id and a level count"},
      {"105,x", {ItemId::Liz, ItemId::Nova}, failed + " piece \"105,x\" is not an item id and a level count"},
      {"105,5,1", {ItemId::Liz, ItemId::Nova}, failed + " piece \"105,5,1\" is not an item id and a level count"},
      {"105,0", {ItemId::Liz, ItemId::Nova}, failed + " piece \"105,0\" needs at least one level"},
      {"105,-2", {ItemId::Liz, ItemId::Nova}, failed + " piece \"105,-2\" needs at least one level"},
      {"105,5;105,3", {ItemId::Liz, ItemId::Nova}, failed + " item 105 is repeated"},
      {" ; ", {ItemId::Liz, ItemId::Nova}, failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // Without this the queue saved by the previous case would be merged into this one.
    VurnPrefAdapter::DeleteAll();
    RewardedDataStore& store = Start(c.order);
    if (c.warning.empty())
      hw.ExpectLog(LogLevel::Info, "Remote Rewarded Level Processed Successfully");
    else
      hw.ExpectLog(LogLevel::Warning, c.warning);
    EXPECT_EQ(Queue(), c.queue);
    // After a failed parse the list in force is the built-in one, so its size still matches the
    // queue.
    EXPECT_EQ(store.GetRemoteRewardedList().RewardedConfigs.size(), c.queue.size());
    EXPECT_GT(store.GetRewardedProgressionEndPoint(), 0.0f);
  }
}

TEST_F(RewardedQueueTest, MinusOneLeavesTheQueueEmpty) {
  // This text is an order of its own meaning, not a parse failure, so the built-in list does not
  // step in.
  RewardedDataStore& store = Start("-1");
  hw.ExpectLog(LogLevel::Warning, "No rewarded levels will be shown.");
  EXPECT_TRUE(store.Document()->ShopDataSerializableList.empty());
  EXPECT_EQ(store.GetItemId(), ItemId::EMPTY);
  // With no head there is no level count to divide by, and both points report -1.
  EXPECT_EQ(store.GetRewardedProgressionBasePoint(), -1);
  EXPECT_EQ(store.GetRewardedProgressionEndPoint(), -1);
  store.IncreaseActiveRewardedIndex();
  store.PassRewardedItem(false);
  EXPECT_EQ(store.Document()->ActiveIndex, 0) << "nothing moves on an empty queue";
  EXPECT_FALSE(store.IsRewardedReady());
  EXPECT_FALSE(store.IsItemRewarded(ItemId::Liz));
}

TEST_F(RewardedQueueTest, DeclineRotatesAcceptRemovesAndTheLastAcceptWaitsForTheSavedLevel) {
  RewardedDataStore& store = Start("8,2;102,3;9,4");
  store.IncreaseActiveRewardedIndex();
  store.SetRewardedItemAsShown();
  // Declining moves Liz behind the other two and sets the index from 1 back to 0. Nova needs three
  // levels, so her first one ends at 1/3.
  store.PassRewardedItem(false);
  EXPECT_EQ(Queue(), (Ids{ItemId::Nova, ItemId::AmyE, ItemId::Liz}));
  EXPECT_EQ(store.Document()->ActiveIndex, 0);
  EXPECT_FALSE(store.Document()->ShopDataSerializableList.back().IsShown) << "declined: not shown for its next turn";
  EXPECT_FLOAT_EQ(store.GetRewardedProgressionEndPoint(), 1.0f / 3);

  // These two accepts remove Nova and then AmyE; the index stays at 0 while an item is left.
  store.PassRewardedItem(true);
  store.PassRewardedItem(true);
  EXPECT_EQ(Queue(), Ids{ItemId::Liz});
  EXPECT_EQ(store.Document()->ActiveIndex, 0);
  // Set before the last accept, because emptying the queue copies the saved level into the index.
  VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 17);
  store.PassRewardedItem(true);
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(store.Document()->ActiveIndex, 17);

  for (ItemId id : {ItemId::Liz, ItemId::Nova, ItemId::AmyE}) Own(id);
  // The index is still 17 when the new item arrives with five levels. It is clamped to 5 - 1 = 4,
  // which is exactly the ready point.
  RewardedDataStore& later = Start("8,2;102,3;9,4;7,5");
  EXPECT_EQ(later.GetItemId(), ItemId::EmmaLeopard) << "the accepted items are owned; only the new one is queued";
  EXPECT_TRUE(later.IsRewardedReady()) << "a newly queued item is offered at the next completed level";
  EXPECT_EQ(later.Document()->ActiveIndex, 4) << "clamped to the head's count minus one";
}

TEST_F(RewardedQueueTest, SavedQueueFollowsTheListInForce) {
  // The saved progress has other counts and another order than the list started with below, so
  // each value shows which side it came from.
  ShopDataListSerializable saved;
  saved.ActiveIndex = 6;
  saved.ShopDataSerializableList = {{static_cast<int>(ItemId::Liz), 9, true},
                                    {static_cast<int>(ItemId::Nina), 9, false},
                                    {static_cast<int>(ItemId::Nova), 9, false},
                                    {static_cast<int>(ItemId::AmyE), 9, false}};
  VurnPrefAdapter::SetString(RewardedDataStore::RewardedPrefs, engine::JsonUtility::ToJson(saved));
  // Nova comes first in this list, but the saved order wins, so Liz stays at the head. The items
  // behind her take their counts from the list.
  RewardedDataStore& store = Start("102,4;8,3;9,2;6,5");
  EXPECT_EQ(Queue(), (Ids{ItemId::Liz, ItemId::Nova, ItemId::AmyE, ItemId::AmyQueen}))
      << "Nina left the list; AmyQueen is new and goes last";
  const auto& entries = store.Document()->ShopDataSerializableList;
  EXPECT_EQ(entries[0].ProgressCount, 9) << "the head keeps its saved count";
  EXPECT_EQ(entries[1].ProgressCount, 4);
  EXPECT_EQ(entries[2].ProgressCount, 2);
  // Kept as saved, since 6 does not exceed the head's limit of 9 - 1 = 8.
  EXPECT_EQ(store.Document()->ActiveIndex, 6);

  // The item is bought while the store is running, so the next question put to the store has to
  // notice it.
  Own(ItemId::Liz);
  EXPECT_TRUE(store.IsRewardedReady()) << "the bought head is gone; the new head is due at once";
  EXPECT_EQ(store.GetItemId(), ItemId::Nova);
  // Nova needs four levels, so the index of 6 is clamped to 3.
  EXPECT_EQ(store.Document()->ActiveIndex, 3);
  EXPECT_TRUE(store.IsItemRewarded(ItemId::AmyE));
  EXPECT_FALSE(store.IsItemRewarded(ItemId::Liz));

  Own(ItemId::Nova);
  // AmyE needs two levels, so the index of 3 drops to 1 and she is due at once as well.
  RewardedDataStore& next = Start("102,4;8,3;9,2;6,5");
  EXPECT_EQ(next.GetItemId(), ItemId::AmyE) << "a start drops owned items too";
  EXPECT_EQ(next.Document()->ActiveIndex, 1);
}

TEST_F(RewardedQueueTest, UnreadableOrMissingProgress) {
  // The broken text is replaced by a queue built from the order, with the index at 0; the start
  // itself still succeeds.
  VurnPrefAdapter::SetString(RewardedDataStore::RewardedPrefs, "{not json");
  RewardedDataStore& store = Start("8,2;102,3");
  hw.ExpectLog(LogLevel::Error, "Rewarded progress could not be read; the queue starts over");
  EXPECT_EQ(Queue(), (Ids{ItemId::Liz, ItemId::Nova}));
  EXPECT_EQ(store.Document()->ActiveIndex, 0);

  // This store is never initialised and so has no queue. Its questions still get an answer: no
  // item, and nothing ready.
  RewardedDataStore& blank = *engine::GameObject::Create("Blank")->AddComponent<RewardedDataStore>();
  EXPECT_FALSE(blank.IsItemRewarded(ItemId::Liz));
  hw.ExpectLog(LogLevel::Error, "shop item id list is null on rewarded data store");
  EXPECT_EQ(blank.GetItemId(), ItemId::EMPTY);
  EXPECT_FALSE(blank.IsRewardedReady());
}

}  // namespace
}  // namespace pruxa::test
