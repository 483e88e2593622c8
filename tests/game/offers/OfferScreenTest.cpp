/*
 * Plays the heel and jewel offers from collected pickups to the continuation that follows the last
 * screen, and counts how often that continuation runs. OfferChain prepares the scene, the ads and
 * the shop's table row, then Open starts the chain. The tests end an offer by a decline or a
 * scripted video and check which screen, page or transaction follows. Some tests skip Open and
 * show a screen directly with their own callback, which leaves the chain's counter out of it.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "game/core/QuilmCore.h"
#include "game/ui/offers/CollectableOfferUiController.h"
#include "game/ui/offers/JewelOfferUIController.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/offers/OfferFixture.h"

namespace pruxa::test {
namespace {

// The player leaves the shop by its exit button, which runs the landing's continuation.
void Leave(ModelsPageUiProvider& page) {
  if (ShopCanvasController* canvas = page.Canvas(); canvas && canvas->ExitButton) canvas->ExitButton->onClick.Raise();
}

// Both pickups collected on a level of the period, with the screens and the ads.
struct OfferChain {
  OfferScene s;
  // Built from the world inside s, so it has to stay declared after s; members are also destroyed
  // in reverse, which ends the ads before the world.
  AdHarness ads{s.hw};
  int chest = 0;
  ItemId heel = ItemId::EMPTY, jewel = ItemId::EMPTY;

  explicit OfferChain(const RemoteValues& remote = {}, bool collectJewel = true, bool withPage = true) : s(remote) {
    s.WithScreens();
    if (withPage)  // the shop screen of the screen table
      UiLocator::GetUi<ModelsPageUiProvider>();
    else
      HideRow();
    // The level and both loop counts are in place before the pickups update, and both ids are read
    // before anything is collected, so later checks compare against what was on offer at pickup
    // time.
    s.game->level = 5;
    s.rewards->dataStore.LoopLevelCount = 6;
    s.jewels->dataStore.LoopLevelCount = 6;
    s.shoes->UpdateInGameReward();
    s.jewel->UpdateJewelReward();
    heel = s.shoes->SelectedItemId();
    jewel = s.jewels->GetJewelRewardId();
    s.shoes->OnCollect(CollectorType::Player);
    if (collectJewel) s.jewel->OnCollect(CollectorType::Player);
  }
  // The continuation only counts, so a chest of 1 means the chain ended exactly once. The extra
  // frame lets the first screen come up before a test looks at it.
  void Open() {
    s.rewards->ShowOffer([this] { ++chest; });
    s.hw.Step();
  }
  // The screen table outlives this object, so a removed row must go back or later tests would lack
  // the shop screen. This body runs before s is destroyed. The row returns at the end of the list,
  // not at its old place.
  ~OfferChain() {
    if (removed_) UiLocator::Instance->UiDataSourceList->DataList.push_back(*removed_);
  }
  // Takes the shop's row out of the screen table for this test.
  void HideRow() {
    auto& rows = UiLocator::Instance->UiDataSourceList->DataList;
    for (auto it = rows.begin(); it != rows.end(); ++it)
      if (it->TypeName == ModelsPageUiProvider::StaticTypeName()) {
        // Copied before the erase, which invalidates the iterator; for the same reason the loop
        // must not continue afterwards.
        removed_ = *it;
        rows.erase(it);
        return;
      }
  }
  // Empty unless HideRow found the row, and then the destructor restores nothing.
  std::optional<UiDataSource> removed_;
  CollectableOfferUiController* Heel() { return UiLocator::GetUi<CollectableOfferUiController>(); }
  JewelOfferUIController* Jewel() { return UiLocator::GetUi<JewelOfferUIController>(); }
  ModelsPageUiProvider* Page() { return UiLocator::GetUi<ModelsPageUiProvider>(); }
  // The transactions queued for the analytics client.
  static int Transactions() {
    QuilmCore* core = QuilmCore::Instance.Get();
    if (!core) return 0;
    // Requests are told apart by the transaction path inside their URL, so other queued requests
    // do not count. Without a core the result is 0.
    return static_cast<int>(std::count_if(core->Queue().begin(), core->Queue().end(), [](const QuilmRequest& r) {
      return r.url.find(QuilmCore::kTransactionPath) != std::string::npos;
    }));
  }
};

TEST(OfferScreens, HeelThenJewelRevealTheirButtonsInTurnAndDeclineToTheChest) {
  OfferChain o;
  o.Open();
  CollectableOfferUiController* heel = o.Heel();
  ASSERT_NE(heel, nullptr);
  ASSERT_TRUE(heel->IsShown());
  EXPECT_EQ(heel->ShownItem(), o.heel);
  EXPECT_FALSE(heel->IsBonusOffer());
  EXPECT_EQ(heel->UnlockButtonText->text(), "UNLOCK PERMANENTLY");
  o.s.hw.StepSeconds(0.5f);
  EXPECT_TRUE(heel->UnlockButton->gameObject()->ActiveSelf()) << "at the end of the fade-in";
  EXPECT_FALSE(heel->LoseButton->gameObject()->ActiveSelf());
  // The decline button comes later than the unlock button: still hidden after 0.5 seconds, active
  // by 2.5.
  o.s.hw.StepSeconds(2);
  ASSERT_TRUE(heel->LoseButton->gameObject()->ActiveSelf());

  heel->LoseButton->onClick.Raise();
  o.s.hw.Step();
  EXPECT_FALSE(heel->IsShown());
  JewelOfferUIController* jewel = o.Jewel();
  ASSERT_NE(jewel, nullptr);
  EXPECT_TRUE(jewel->IsShown());
  EXPECT_EQ(jewel->ShownItem(), o.jewel);
  // The jewel screen stands between the heel decline and the chest, so the continuation must not
  // have run yet.
  EXPECT_EQ(o.chest, 0);
  o.s.hw.StepSeconds(3);
  jewel->LoseButton->onClick.Raise();
  EXPECT_EQ(o.chest, 1);
  EXPECT_FALSE(o.s.jewel->gameObject()->ActiveSelf()) << "the jewel's hide switches the pickup off";
  EXPECT_EQ(o.Transactions(), 0) << "a decline claims nothing";
}

struct LandCase {
  const char* name;
  bool landing, jewelPending, withPage;
  bool pageAfterHeel;  // the models page opens after the heel decline
};

// Each case declines the heel, then the jewel if one is pending. With landing on and a jewel
// pending, the heel decline opens no page, the jewel decline does, and the chest reaches 1 only
// after Leave. With the heel alone, its own decline opens the page on the heels section.
class OfferLanding : public ::testing::TestWithParam<LandCase> {};

// The models-page landing after a decline waits for the page to close before the chain goes on; a heel offer
// with a jewel offer behind it never lands.
TEST_P(OfferLanding, DeclineLandsOnTheModelsPageOnlyWhenAllowed) {
  const LandCase& c = GetParam();
  OfferChain o({{RemoteKey::MODELS_LANDING_SECTION_AFTER_OFFER, c.landing ? "true" : "false"}}, c.jewelPending,
               c.withPage);
  o.Open();
  o.s.hw.StepSeconds(3);
  o.Heel()->OnLose();
  ModelsPageUiProvider* page = o.Page();
  if (!c.withPage) {
    EXPECT_EQ(page, nullptr);
    EXPECT_EQ(o.chest, 1) << "without the page the chain goes on";
    return;
  }
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->IsShown(), c.pageAfterHeel);
  if (c.pageAfterHeel) {
    EXPECT_EQ(page->landedSection, ItemType::HEELS);
    EXPECT_EQ(o.chest, 0);
    Leave(*page);
  }
  if (c.jewelPending) {
    ASSERT_TRUE(o.Jewel()->IsShown());
    o.Jewel()->OnLose();
    EXPECT_EQ(page->IsShown(), c.landing);
    if (c.landing) {
      EXPECT_EQ(page->landedSection, o.s.inventory->GetItem(o.jewel)->GetItemType());
      EXPECT_EQ(o.chest, 0) << "the chain waits for the page";
      Leave(*page);
    }
  }
  EXPECT_EQ(o.chest, 1);
}

INSTANTIATE_TEST_SUITE_P(Remote, OfferLanding,
                         ::testing::Values(LandCase{"off", false, true, true, false},
                                           LandCase{"on_jewel_pending", true, true, true, false},
                                           LandCase{"on_heel_only", true, false, true, true},
                                           LandCase{"on_without_the_page", true, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A watched video unlocks the shown heels, closes, goes on, then reports the claim and takes the item off the queue.
TEST(OfferScreens, AWatchedVideoUnlocksTheHeelsAndReportsTheClaim) {
  // No jewel is collected, so closing the heel offer leads straight to the chest.
  OfferChain o({}, false);
  o.Open();
  o.s.hw.StepSeconds(0.5f);
  // The outcome is scripted before the click that requests the video.
  o.ads.NextRewarded(AdOutcome::Skipped);
  o.Heel()->UnlockButton->onClick.Raise();
  o.ads.Pump(4);
  EXPECT_TRUE(o.Heel()->IsShown()) << "a skipped video keeps the offer";
  EXPECT_TRUE(o.Heel()->UnlockButton->Interactable());
  o.ads.NextRewarded(AdOutcome::Finished);
  o.Heel()->UnlockButton->onClick.Raise();
  o.ads.Pump(4);
  EXPECT_FALSE(o.Heel()->IsShown());
  EXPECT_FALSE(o.s.inventory->GetItem(o.heel)->IsItemLocked());
  EXPECT_EQ(o.chest, 1);
  EXPECT_EQ(o.Transactions(), 1);
  EXPECT_NE(o.s.rewards->GetInGameRewardId(), o.heel);
}

// An item the inventory does not hold is neither unlocked nor reported, but the chain still goes on once.
TEST(OfferScreens, AClaimOfAMissingItemReportsNothingAndGoesOn) {
  // The chain is never opened; it only supplies the scene and the ads, and done counts this
  // screen's own callback.
  OfferChain o({}, false);
  int done = 0;
  JewelOfferUIController* jewel = UiLocator::GetUi<JewelOfferUIController>();
  ASSERT_NE(jewel, nullptr);
  jewel->Show(ItemId::EMPTY, [&] { ++done; }, false);
  o.s.hw.StepSeconds(0.5f);
  o.ads.NextRewarded(AdOutcome::Finished);
  jewel->UnlockButton->onClick.Raise();
  o.ads.Pump(4);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(jewel->IsShown());
  EXPECT_EQ(o.Transactions(), 0);
}

// A bonus offer declined goes on at once whatever the landing switch says.
TEST(OfferScreens, ABonusDeclineGoesOnAtOnce) {
  // Landing is on, the page exists and no jewel is pending, the setup in which an ordinary heel
  // decline lands. Only the bonus flag passed to Show differs.
  OfferChain o({{RemoteKey::MODELS_LANDING_SECTION_AFTER_OFFER, "true"}}, false);
  int done = 0;
  ModelsPageUiProvider* page = o.Page();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(o.Heel(), nullptr);
  o.Heel()->Show(ItemId::LizWitchShoe, [&] { ++done; }, true);
  o.Heel()->OnLose();
  o.Jewel()->Show(ItemId::WitchHat, [&] { ++done; }, true);
  o.Jewel()->OnLose();
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(page->IsShown());
}

struct SizeCase {
  int width, height;
  bool tall;
};

// The height to width ratios are about 1.78, 2.17, 0.56 and 4, so only the second and fourth take
// SizeLimits.y. The frame is square either way.
TEST(OfferScreens, JewelFrameTakesTheTallSideOnlyFromTwiceAsTallAsWide) {
  OfferChain o;
  JewelOfferUIController* jewel = o.Jewel();
  ASSERT_NE(jewel, nullptr);
  for (const SizeCase& c : {SizeCase{1080, 1920, false}, SizeCase{1080, 2340, true}, SizeCase{1920, 1080, false},
                            SizeCase{1000, 4000, true}}) {
    engine::Screen::SetSize(c.width, c.height);
    jewel->SetJewelHeight();
    const float side = c.tall ? jewel->SizeLimits.y : jewel->SizeLimits.x;
    EXPECT_EQ(jewel->Jewel->SizeDelta(), engine::Vector2(side, side)) << c.width << "x" << c.height;
  }
  // The screen size is global state and would otherwise carry over into later tests.
  engine::Screen::Reset();
}

}  // namespace
}  // namespace pruxa::test
