// The in-level offers' saved queues: the merge of the remote list with the saved orders, the levels that carry
// an offer, and the rotation, skipping and claiming that keep the queue.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/core/JsonHelper.h"
#include "game/core/VurnGameManager.h"
#include "game/economy/offers/InGameRewardedDataStore.h"
#include "game/economy/offers/JewelOfferDataStore.h"
#include "tests/game/offers/OfferFixture.h"

namespace pruxa::test {
namespace {

using Ids = std::vector<int>;

std::vector<ItemId> ToIds(const Ids& ids) {
  std::vector<ItemId> out;
  for (int id : ids) out.push_back(static_cast<ItemId>(id));
  return out;
}
// A key that was never written gives {-99}, which keeps "nothing saved" apart from a saved but
// empty list. The cases rely on this to show that a merge wrote nothing.
Ids Saved(const char* key) {
  Ids out;
  if (!engine::PlayerPrefs::HasKey(key)) return {-99};  // never written
  for (ItemId id : JsonHelper::FromJson<ItemId>(engine::PlayerPrefs::GetString(key))) out.push_back(static_cast<int>(id));
  return out;
}
// The same {-99} marker makes this skip the write, so a case can start without a saved order. An
// empty list would be written as an empty order.
void Save(const char* key, const Ids& ids) {
  if (ids != Ids{-99}) engine::PlayerPrefs::SetString(key, JsonHelper::ToJson(ToIds(ids)));
}

// The queue is what the store offers in memory, and the last two columns are what remains saved.
// They are separate because a merge can fill the queue without writing anything.
struct MergeCase {
  const char* what;
  Ids savedDefault, savedLive;  // {-99}: no saved order
  const char* remote;
  Ids queue, afterDefault, afterLive;
};

TEST(OfferOrder, TheRemoteListMergesIntoTheSavedOrders) {
  const Ids none{-99};
  // In the append case the saved live order 18, 15, 16 keeps its rotation and 19 goes to its end.
  // Both keys then hold that merged order, not the remote one. In the removal case 18 leaves the
  // same live order, giving 15, 16. For "19,x,21" the saved 16 is no longer listed and drops out,
  // and the two readable ids are added.
  const MergeCase cases[] = {
      {"first start", none, none, "16,18,15", {16, 18, 15}, {16, 18, 15}, {16, 18, 15}},
      {"unchanged list keeps the rotation, writes nothing", {16, 18, 15}, {18, 15, 16}, "16,18,15", {18, 15, 16},
       {16, 18, 15}, {18, 15, 16}},
      {"-1 with a saved order keeps offering from it", {16, 18, 15}, {18, 15}, "-1", {18, 15}, {16, 18, 15}, {18, 15}},
      {"-1 for a new player leaves nothing", none, none, "-1", {}, none, none},
      {"an id appended at the end", {16, 18, 15}, {18, 15, 16}, "16,18,15,19", {18, 15, 16, 19}, {18, 15, 16, 19},
       {18, 15, 16, 19}},
      {"an id removed", {16, 18, 15}, {18, 15, 16}, "16,15", {15, 16}, {15, 16}, {15, 16}},
      {"a bad part is skipped, the rest merges", {16}, {16}, "19,x,21", {19, 21}, {19, 21}, {19, 21}},
      {"a wholly bad list keeps both saved orders", {16, 18}, {18, 16}, "abc", {18, 16}, {16, 18}, {18, 16}},
      {"a number with a tail does not read", none, none, "12abc, 14 ", {14}, {14}, {14}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, because the cases with {-99} need preferences without the orders
    // saved by the case before.
    engine::test::HeadlessWorld hw;
    StorePetRemote({{RemoteKey::IN_GAME_REWARDED_ITEMS, c.remote}});
    Save(InGameRewardedDataStore::DefaultOrder, c.savedDefault);
    Save(InGameRewardedDataStore::LiveOrder, c.savedLive);
    // Created only after the remote value and both saved orders are in place, since Initialize
    // reads and merges them.
    InGameRewardedDataStore store;
    store.Initialize();
    std::vector<int> queue;
    for (ItemId id : store.Items) queue.push_back(static_cast<int>(id));
    EXPECT_EQ(queue, c.queue);
    EXPECT_EQ(Saved(InGameRewardedDataStore::DefaultOrder), c.afterDefault);
    EXPECT_EQ(Saved(InGameRewardedDataStore::LiveOrder), c.afterLive);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(JewelOfferDataStore::LiveJewelOrder)) << "each offer keeps its own";
  }
}

TEST(OfferOrder, ThePeriodPicksTheLevelsOfEachOffer) {
  struct Row {
    const char* period;
    Ids heelLevels, jewelLevels;  // 0-based indices among 0..12 that carry the offer
  };
  // Levels are 0-based, so a period of 6 picks index 5 (level 6) and index 11 (level 12). "6.9" is
  // cut to 6 and gives the same. With -1 every level carries a jewel, but the heel offer leaves
  // out index 0. The text "nan" gives the heel offer its default of 6 and leaves the jewel offer
  // off.
  const Row rows[] = {
      {"6", {5, 11}, {5, 11}},
      {"0", {}, {}},
      {"-1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"6.9", {5, 11}, {5, 11}},
      {"nan", {5, 11}, {}},  // not a period: each offer's own default
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.period);
    OfferScene s({{RemoteKey::IN_GAME_REWARDED_ORDER, r.period}, {RemoteKey::JEWEL_REWARDED_ORDER, r.period}});
    Ids heel, jewel;
    for (int level = 0; level <= 12; ++level) {
      if (s.rewards->IsLevelInGameRewarded(level)) heel.push_back(level);
      if (s.jewels->IsLevelJewelRewarded(level)) jewel.push_back(level);
    }
    EXPECT_EQ(heel, r.heelLevels);
    EXPECT_EQ(jewel, r.jewelLevels);
  }
  OfferScene defaults;
  EXPECT_TRUE(defaults.rewards->IsLevelInGameRewarded(5));
  EXPECT_FALSE(defaults.jewels->IsLevelJewelRewarded(5)) << "the jewel offer is off by default";
}

// A level whose pickup showed and that was failed keeps the head; the next completion rotates it.
TEST(OfferOrder, AFailedOfferLevelRotatesAtTheNextCompletion) {
  OfferScene s;
  // Index 5 with a period of 6 makes this an offer level. The queue needs two items, because
  // rotating a single one would look like no rotation at all.
  s.game->level = 5;
  s.rewards->dataStore.LoopLevelCount = 6;
  const std::vector<ItemId> before = s.rewards->dataStore.Items;
  ASSERT_GE(before.size(), 2u);
  s.shoes->UpdateInGameReward();
  ASSERT_TRUE(s.rewards->isHeelOfferActive);
  VurnGameManager::OnLevelFail.Raise();
  EXPECT_EQ(s.rewards->GetInGameRewardId(), before[0]);
  VurnGameManager::OnLevelComplete.Raise();
  // The head moves to the back, so a queue a, b, c becomes b, c, a. The failure before did not
  // cancel this: the rotation waited for the completion.
  std::vector<ItemId> rotated(before.begin() + 1, before.end());
  rotated.push_back(before[0]);
  EXPECT_EQ(s.rewards->dataStore.Items, rotated);
  EXPECT_EQ(s.rewards->dataStore.GetLiveItemOrder(), rotated) << "saved at once";
  VurnGameManager::OnLevelComplete.Raise();
  EXPECT_EQ(s.rewards->dataStore.Items, rotated) << "no offer in play: no rotation";
}

TEST(OfferOrder, AQueuedHeelBoughtMeanwhileIsSkippedAndRemoved) {
  OfferScene s;
  const std::vector<ItemId> before = s.rewards->dataStore.Items;
  ASSERT_GE(before.size(), 2u);
  // The item is unlocked directly in the inventory, so the store is not told. The next read of the
  // reward id finds the owned head, passes over it and also saves the shortened order, so that
  // read changes saved data.
  s.inventory->GetItem(before[0])->Unlock(true, false, false, 0);
  EXPECT_EQ(s.rewards->GetInGameRewardId(), before[1]);
  const std::vector<ItemId> live = s.rewards->dataStore.GetLiveItemOrder();
  EXPECT_EQ(std::count(live.begin(), live.end(), before[0]), 0);
  EXPECT_EQ(live.front(), before[1]);
}

}  // namespace
}  // namespace pruxa::test
