/*
 * Follows the shoe and jewel pickups from the decision to show until they switch off. The table
 * cases set level, challenge flag and period, then let each pickup update and compare its
 * visibility with its manager's offer flag. The remaining tests start with both pickups showing,
 * collect them and step the clock or raise a level failure. Level and period have to be set before
 * the update, because that call decides what shows.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/game/offers/OfferFixture.h"

namespace pruxa::test {
namespace {

struct ShowCase {
  const char* name;
  int level;  // 0-based
  bool challenge;
  int period;
  bool unlockAll;  // every queued item already owned
  bool shoesShown, jewelShown;
};

class OfferPickupShow : public ::testing::TestWithParam<ShowCase> {};

TEST_P(OfferPickupShow, ShowsTheDueItemOnlyOnANormalLevelOfThePeriod) {
  const ShowCase& c = GetParam();
  OfferScene s;
  s.game->level = c.level;
  s.game->SetChallenge(c.challenge);
  s.rewards->dataStore.LoopLevelCount = c.period;
  s.jewels->dataStore.LoopLevelCount = c.period;
  const ItemId heel = s.rewards->dataStore.Items.at(0);
  const ItemId jewel = s.jewels->dataStore.Items.at(0);
  // The shoes can show only an item that is still locked. A starting inventory that already owned
  // it would make the cases expecting shoes fail for the wrong reason.
  ASSERT_TRUE(s.inventory->GetItem(heel)->IsItemLocked());
  // Empties both offers by unlocking every queued id before the pickups update. The two stores
  // have different types, so the list holds pointers to their common base.
  if (c.unlockAll)
    for (OfferOrderStore* store : std::initializer_list<OfferOrderStore*>{&s.rewards->dataStore, &s.jewels->dataStore})
      for (ItemId id : store->Items) s.inventory->GetItem(id)->Unlock(false, false, false, 0);

  s.shoes->UpdateInGameReward();
  s.jewel->UpdateJewelReward();
  EXPECT_EQ(s.shoes->gameObject()->ActiveSelf(), c.shoesShown);
  EXPECT_EQ(s.rewards->isHeelOfferActive, c.shoesShown);
  EXPECT_EQ(s.jewel->gameObject()->ActiveSelf(), c.jewelShown);
  EXPECT_EQ(s.jewels->IsJewelOfferActive(), c.jewelShown);
  // The list must hold exactly one id, so the other models under the pickup have to be hidden as
  // well.
  if (c.shoesShown) {
    EXPECT_EQ(OfferScene::Shown(*s.shoes), std::vector<ItemId>{heel});
    EXPECT_EQ(s.shoes->SelectedItemId(), heel);
  }
  if (c.jewelShown) {
    EXPECT_EQ(OfferScene::Shown(*s.jewel), std::vector<ItemId>{jewel});
  }
}

// Level 5 is 0-based, so it counts as the sixth and fits a period of 6, while 4 counts as the
// fifth and does not. With a period of -1 at level 0 only the jewel shows, since the shoes leave
// out the first level.
INSTANTIATE_TEST_SUITE_P(
    Levels, OfferPickupShow,
    ::testing::Values(ShowCase{"period_level", 5, false, 6, false, true, true},
                      ShowCase{"off_period", 4, false, 6, false, false, false},
                      ShowCase{"first_level_every_level", 0, false, -1, false, false, true},
                      ShowCase{"period_zero", 5, false, 0, false, false, false},
                      ShowCase{"challenge_level", 5, true, 6, false, false, false},
                      ShowCase{"nothing_left_to_offer", 5, false, 6, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A scene on an offer level for both managers, with both pickups already updated. Tests can
// collect at once, without repeating the order of level, period and update.
struct Shown {
  OfferScene s;
  Shown() {
    s.game->level = 5;
    s.rewards->dataStore.LoopLevelCount = 6;
    s.jewels->dataStore.LoopLevelCount = 6;
    s.shoes->UpdateInGameReward();
    s.jewel->UpdateJewelReward();
  }
};

TEST(OfferPickup, ShoesTakenByThePetArmTheHeelOfferAndSwitchOffAfterASecond) {
  Shown o;
  const ItemId heel = o.s.shoes->SelectedItemId();
  EXPECT_TRUE(o.s.shoes->ScaleTween().IsActive()) << "pulses while shown";
  // The pulse scales the ScaleParent child, while the shrink after collection scales the pickup's
  // own transform. The two are therefore checked on different objects.
  o.s.hw.StepSeconds(0.25f);
  EXPECT_GT(o.s.shoes->ScaleParent->LocalScale().x, 1.05f);

  o.s.shoes->OnCollect(CollectorType::Pet);
  EXPECT_FALSE(o.s.shoes->IsCollectable());
  EXPECT_TRUE(o.s.rewards->ShouldOfferHeel());
  EXPECT_EQ(o.s.rewards->CurrentHeel(), heel);
  o.s.shoes->OnCollect(CollectorType::Player);  // a second touch changes nothing
  // After 0.4 seconds the shoes have shrunk to nothing but the object is still active. The next
  // step brings the total to 1.1 seconds, past the one-second switch-off.
  o.s.hw.StepSeconds(0.4f);
  EXPECT_NEAR(o.s.shoes->transform()->LocalScale().x, 0, 1e-4f);
  EXPECT_FALSE(o.s.shoes->ScaleTween().IsActive()) << "the pulse ends with the shrink";
  EXPECT_TRUE(o.s.shoes->gameObject()->ActiveSelf());
  o.s.hw.StepSeconds(0.7f);
  EXPECT_FALSE(o.s.shoes->gameObject()->ActiveSelf());

  // A reused pickup needs all three back: collectable again, active, and at full scale, since the
  // shrink left it at 0.
  o.s.shoes->ResetObject();
  EXPECT_TRUE(o.s.shoes->IsCollectable());
  EXPECT_TRUE(o.s.shoes->gameObject()->ActiveSelf());
  EXPECT_EQ(o.s.shoes->transform()->LocalScale(), engine::Vector3::One());
}

// The jewel granted is the store's head at the moment of collection, so one bought since the map was built
// is never offered; it switches off 0.2 s later.
TEST(OfferPickup, JewelRereadsTheStoreWhenCollected) {
  Shown o;
  // A copy, because the store drops owned ids from its own list and the second id must still be
  // known afterwards.
  const std::vector<ItemId> queue = o.s.jewels->dataStore.Items;
  ASSERT_GE(queue.size(), 2u);
  ASSERT_EQ(OfferScene::Shown(*o.s.jewel), std::vector<ItemId>{queue[0]});
  // Unlocked after the pickup chose its model, so the jewel on the map is still the first id while
  // the one granted must be the second.
  o.s.inventory->GetItem(queue[0])->Unlock(false, false, false, 0);
  o.s.jewel->OnCollect(CollectorType::Player);
  EXPECT_TRUE(o.s.jewels->shouldOfferJewel);
  EXPECT_EQ(o.s.jewels->currentJewel, queue[1]);
  o.s.hw.StepSeconds(0.25f);
  EXPECT_FALSE(o.s.jewel->gameObject()->ActiveSelf());
}

// A failed level drops the offers its pickups armed.
TEST(OfferPickup, AFailedLevelDropsTheArmedOffers) {
  Shown o;
  // Both pickups are collected first, so both managers have an offer armed when the failure is
  // raised. Without that the two checks would hold anyway.
  o.s.shoes->OnCollect(CollectorType::Player);
  o.s.jewel->OnCollect(CollectorType::Player);
  VurnGameManager::OnLevelFail.Raise();
  EXPECT_FALSE(o.s.rewards->ShouldShowOffer());
  EXPECT_FALSE(o.s.jewels->shouldOfferJewel);
}

}  // namespace
}  // namespace pruxa::test
