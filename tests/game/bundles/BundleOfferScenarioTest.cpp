// The bundle offer in play on the assembled game scene: the level bot wins three levels, the player opens the
// shop from the main menu, the queue's head is shown over it and rejected; a daily cap holds the next one back
// until the next day.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/BundleOfferManager.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/economy/bundles/BundleOfferSetupManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/offers/BundleOfferUiController.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/game/LevelBot.h"

namespace pruxa::test {
namespace {

// Builds the whole game scene with one remote setting, the daily cap, and plays it through the
// same buttons a player taps. The helpers return void because ASSERT macros need that.
struct BundleScenario {
  engine::test::HeadlessWorld hw;

  explicit BundleScenario(const char* dailyMax) {
    hw.SetFrameTime(engine::Time::FixedDeltaTime());
    RemoteConfig::GetInstance().Clear();
    const nlohmann::json keys = {RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::DAILY_MAX_BUNDLE, false)};
    // Set before the world is built, so the cap is in place when the scene's objects start.
    RemoteConfig::GetInstance().Init(nlohmann::json{{"data", {{"keys", keys}, {"values", {dailyMax}}}}}.dump(), "test");
    BuildGameWorld(hw.world());
    hw.Step();
  }
  // The remote configuration is a singleton that outlives the scenario, so it is emptied for the
  // next test.
  ~BundleScenario() { RemoteConfig::GetInstance().Clear(); }

  static GameManager& Game() { return *GameManager::Instance; }
  BundleOfferDataStore& Store() { return *BundleOfferManager::Instance->DataStore(); }
  std::string Head() { return Store().Progress()->list.front().id; }
  static BundleOfferUiController* Offer() { return UiLocator::GetUi<BundleOfferUiController>(); }
  static bool OfferShown() { return Offer() && Offer()->IsShown(); }

  void WinLevels(int n) {
    for (int i = 0; i < n; ++i) {
      LevelBot bot(hw);
      // The level is looked up again on each pass, because continuing moves the game on to the
      // next one.
      const LevelRun run = bot.PlayLevel(Game().Levels().Levels[Game().GetLoopedLevel()]);
      ASSERT_TRUE(run.won) << run.Describe();
      ASSERT_TRUE(bot.ContinueToNextLevel()) << LevelBot::ShownScreens();
    }
  }
  // The player's tap on the main menu's shop button.
  void OpenShop() {
    IntroUiController* intro = UiLocator::GetUi<IntroUiController>();
    ASSERT_TRUE(intro && intro->ModelsPageButton);
    intro->ModelsPageButton->onClick.Raise();
    hw.StepSeconds(0.6f);
    ASSERT_TRUE(UiLocator::GetUi<ModelsPageUiProvider>()->IsShown());
  }
  // The offer's close button once it shows, then the shop's exit back to the menu.
  void RejectAndLeave() {
    // The close button appears late: in the default view it is still hidden after 1.5 s and there
    // by 2.1 s.
    hw.StepSeconds(2.1f);
    ASSERT_TRUE(Offer()->CloseButton->gameObject()->ActiveInHierarchy());
    Offer()->CloseButton->onClick.Raise();
    hw.StepSeconds(0.6f);
    LeaveShop();
  }
  // Separate from the rejection, for visits to the shop where no offer came up.
  void LeaveShop() {
    UiLocator::GetUi<ModelsPageUiProvider>()->Canvas()->ExitButton->onClick.Raise();
    hw.StepSeconds(0.6f);
  }
};

TEST(BundleOfferScenario, ThreeLevelsWonThenTheShopShowsTheOfferAndRejectingRotatesTheQueue) {
  BundleScenario s("-1");
  ASSERT_EQ(s.Head(), "bob_pack_1");
  s.WinLevels(2);
  s.OpenShop();
  EXPECT_FALSE(BundleScenario::OfferShown()) << "two levels are not enough";
  s.LeaveShop();
  s.WinLevels(1);
  // 2 + 1 = 3: the earlier visit to the shop showed nothing and did not reset the count.
  EXPECT_EQ(s.Store().Progress()->bundleOfferCounter, 3);
  s.OpenShop();
  ASSERT_TRUE(BundleScenario::OfferShown());
  EXPECT_EQ(BundleScenario::Offer()->Pack().bundlePackId, "bob_pack_1");
  EXPECT_NE(BundleOfferSetupManager::Instance->Environment(), nullptr) << "her showcase is placed";
  s.RejectAndLeave();
  EXPECT_FALSE(BundleScenario::OfferShown());
  EXPECT_EQ(s.Head(), "nova_pack_1");
  // Rejecting moves the pack from the front of the queue to its back, so it will come round again.
  EXPECT_EQ(s.Store().Progress()->list.back().id, "bob_pack_1");
  EXPECT_EQ(BundleOfferSetupManager::Instance->Environment(), nullptr);
}

TEST(BundleOfferScenario, WithACapOfOneTheNextOfferWaitsForTheNextDay) {
  BundleScenario s("1");
  s.WinLevels(3);
  s.OpenShop();
  ASSERT_TRUE(BundleScenario::OfferShown());
  s.RejectAndLeave();
  EXPECT_EQ(s.Head(), "bob_pack_1") << "the day's cap was reached, so the rejection does not rotate";
  s.WinLevels(3);
  // Showing the offer used up the first three levels, and the three just won add nothing.
  EXPECT_EQ(s.Store().Progress()->bundleOfferCounter, 0) << "no level counts once the cap is reached";
  s.OpenShop();
  EXPECT_FALSE(BundleScenario::OfferShown());
  s.LeaveShop();
  // A full day moves the clock to the next date, which opens the cap again.
  s.hw.clock().Advance(24 * 3600);
  // The counter stood at 0, so three new wins are needed before an offer can show.
  s.WinLevels(3);
  s.OpenShop();
  ASSERT_TRUE(BundleScenario::OfferShown());
  // The same pack returns, because the rejection under the cap left it at the head.
  EXPECT_EQ(BundleScenario::Offer()->Pack().bundlePackId, "bob_pack_1");
}

}  // namespace
}  // namespace pruxa::test
