/*
 * Drives the win, fail and second-chance screens and the main menu by raising their buttons, then
 * reads back gems, exits, labels and visibility. Pure rules, such as slot lists, angles and button
 * visibility, are static calls checked over rows. Tests of located screens register the content,
 * build the locator and store any remote values before asking for the screen. After a click they
 * pump the ad harness, because the outcome of an ad arrives later than the click that asked for
 * it. RemoteConfig is one shared instance, which the fixture clears after each of its tests.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/content/UiContent.h"
#include "game/core/GemManager.h"
#include "game/core/RemoteConfig.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/levelend/LevelEndMiniGameManager.h"
#include "game/ui/levelend/SecondChanceUiController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/WinUiController.h"
#include "game/ui/levelend/WinUiMultiplierManager.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using Floats = std::vector<float>;
using Strings = std::vector<std::string>;

// Stores remote values under their plain keys (versioned keys as an old version, which every version falls back to).
void StoreRemote(const std::vector<std::pair<std::string, std::string>>& pairs) {
  // Two parallel arrays: the value at an index belongs to the key at the same index, so both are
  // always appended together.
  nlohmann::json doc = {{"tag", "t1"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (auto& [k, v] : pairs) {
    doc["data"]["keys"].push_back(k);
    doc["data"]["values"].push_back(v);
  }
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
}

// Gives a test a world, ads bound to it and a built locator. Tests that loop over whole scenes do
// not use it, since they need a new world for each row.
class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiContent();
    BuildUiLocator();
  }
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }

  engine::test::HeadlessWorld hw;
  // Takes hw in its initialiser, so it must stay declared after it: members are constructed in the
  // order of their declaration.
  AdHarness ads{hw};
};

TEST(MultiplierTable, RemoteListsBecomeSlots) {
  // A list is mirrored about its last entry: 1.5,2,3,10 becomes seven slots with 10 in the middle.
  // Three entries give only 3 + 2 = 5, too few for seven, so the whole list is replaced by
  // 2,3,4,5,4,3,2. Five entries give nine, which are cut after the seventh, so the peak of 5 is no
  // longer central.
  const std::vector<std::pair<std::string, Floats>> rows = {
      {"", {2, 3, 4, 5, 4, 3, 2}},
      {"  ", {2, 3, 4, 5, 4, 3, 2}},
      {"1.5, 2 ,3,10", {1.5f, 2, 3, 10, 3, 2, 1.5f}},
      {"2,x,4", {2, 3, 4, 5, 4, 3, 2}},   // a bad entry would be a 0x slot
      {"2,3,", {2, 3, 4, 5, 4, 3, 2}},    // an empty entry too
      {"1", {2, 3, 4, 5, 4, 3, 2}},       // too short for seven slots
      {"1,2,3", {2, 3, 4, 5, 4, 3, 2}},   // its mirror has five
      {"1,2,3,4,5", {1, 2, 3, 4, 5, 4, 3}},
      {"0,2,3,4", {0, 2, 3, 4, 3, 2, 0}},  // a real 0 is kept: the claim pays at least the plain gems
  };
  for (const auto& [list, slots] : rows) {
    SCOPED_TRACE("list \"" + list + "\"");
    EXPECT_EQ(WinUiMultiplierManager::SlotValues(list, 7), slots);
  }
  // With three slots to fill, two entries are enough: 1,2 mirrors to 1,2,1.
  EXPECT_EQ(WinUiMultiplierManager::SlotValues("1,2", 3), (Floats{1, 2, 1}));
  EXPECT_EQ(WinUiMultiplierManager::FormatMultiplier(1.5f), "1.5x");
  EXPECT_EQ(WinUiMultiplierManager::FormatMultiplier(2), "2x");
  EXPECT_EQ(WinUiMultiplierManager::FormatMultiplier(0.1f), "0.1x");
}

TEST(MultiplierTable, CurveIndexAndAngles) {
  // A number past the end and a negative one both give a valid index, here 2 of three curves. With
  // no curves the result is 0.
  EXPECT_EQ(LevelEndMiniGameManager::CurveIndexFor(5, 3), 2);
  EXPECT_EQ(LevelEndMiniGameManager::CurveIndexFor(-1, 3), 2);
  EXPECT_EQ(LevelEndMiniGameManager::CurveIndexFor(4, 0), 0);
  // A full turn is added or taken away to bring the angle near zero: 350 - 360 = -10 and -315 +
  // 360 = 45.
  EXPECT_FLOAT_EQ(LevelEndMiniGameManager::SignedAngle(350), -10);
  EXPECT_FLOAT_EQ(LevelEndMiniGameManager::SignedAngle(10), 10);
  EXPECT_FLOAT_EQ(LevelEndMiniGameManager::SignedAngle(-315), 45);
  const auto ranges = WinUiMultiplierManager::TileRanges(7);
  ASSERT_EQ(ranges.size(), 7u);
  EXPECT_FLOAT_EQ(ranges.front().x, 45);
  // Each range starts exactly where the one before it ends, so no angle inside the bar falls
  // between two tiles.
  for (size_t i = 1; i < ranges.size(); ++i) EXPECT_FLOAT_EQ(ranges[i].x, ranges[i - 1].y);
}

TEST_F(ScreensTest, TheNeedleAngleReadsTheSlotUnderIt) {
  // Stored before the screen is located, because the curve is chosen at creation. The four entries
  // mirror to the slots 2,3,4,5,4,3,2.
  StoreRemote({{"level_end_multiplier_list_v0.0.0", "2,3,4,5"}, {"dynamic_bar_animation_type_v0.0.0", "-1"}});
  auto* win = UiLocator::GetUi<WinUiController>();
  ASSERT_NE(win, nullptr);
  LevelEndMiniGameManager& needle = *win->MiniGame.Get();
  EXPECT_EQ(needle.CurveIndex(), 1) << "type -1 over two curves, chosen at creation";
  // The bar runs from 45 down to -45, so seven equal tiles take 90 / 7, about 12.86 degrees each.
  // The first ends near 32.14, which is why 32 already reads 3. The middle one covers about 6.43
  // to -6.43, so -6 still reads 5 and -10 reads 4. 300 is the same direction as -60 and lies
  // outside.
  const std::vector<std::pair<float, float>> rows = {
      {45, 2}, {44, 2}, {32, 3}, {20, 3}, {0, 5}, {-6, 5}, {-10, 4}, {-20, 3}, {-44.9f, 2}, {-45, 2},
      {60, 1}, {-50, 1}, {300, 1},  // outside the bar: no slot, 1x
  };
  for (auto [angle, multiplier] : rows) {
    SCOPED_TRACE(testing::Message() << "angle " << angle);
    needle.SetAngle(angle);
    EXPECT_FLOAT_EQ(needle.GetMultiplier(), multiplier);
    int lit = 0;
    for (auto& slot : needle.MultiplierManager->Multipliers) lit += slot->IsLit();
    // No slot in this list holds a 1, so a multiplier of 1 can only mean that the needle is off
    // the bar and nothing is lit.
    EXPECT_EQ(lit, multiplier == 1 ? 0 : 1);
  }
  // The swing stays within its bounds and passes the middle.
  needle.IndicatorPlay();
  // Both start beyond the opposite end of the swing, so the first angle read replaces them.
  float lowest = 90, highest = -90;
  for (int i = 0; i < 400; ++i) {
    hw.Step();
    lowest = std::min(lowest, needle.Angle());
    highest = std::max(highest, needle.Angle());
  }
  // The 0.001 allows for float rounding at the ends. The two checks at 40 make sure that the
  // needle really swings, since one that stood still would pass the bounds alone.
  EXPECT_GE(lowest, -45.001f);
  EXPECT_LE(highest, 45.001f);
  EXPECT_LT(lowest, -40);
  EXPECT_GT(highest, 40);
}

// A claim at a fixed needle angle, answered by `outcome`; then the lose-it button once it shows.
TEST(Screens, TheClaimPaysOnceForEveryAdOutcome) {
  struct Row {
    const char* list;
    float angle;
    AdOutcome outcome;
    int paidByClaim;  // -1: the claim pays nothing and the bar swings again
  };
  // The pay is the base of 10 times the slot: at 0 the middle slot 5 gives 50, and at 45 the first
  // slot 2 gives 20. A slot of 0 would give nothing, so the base of 10 is paid. An ad reported
  // twice must still give 50, not 100.
  const Row rows[] = {
      {"2,3,4,5", 0, AdOutcome::Finished, 50},
      {"2,3,4,5", 45, AdOutcome::Finished, 20},
      {"2,3,4,5", 0, AdOutcome::ReportedTwice, 50},
      {"0,2,3,4", 45, AdOutcome::Finished, 10},  // a 0x slot still pays the plain gems
      {"2,3,4,5", 0, AdOutcome::Skipped, -1},
      {"2,3,4,5", 0, AdOutcome::Failed, -1},
      {"2,3,4,5", 0, AdOutcome::NotReady, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "list " << row.list << ", angle " << row.angle << ", outcome "
                                    << static_cast<int>(row.outcome));
    // Every row gets its own world and locator, so a screen left open or closed by one row does
    // not reach the next.
    engine::test::HeadlessWorld world;
    AdHarness harness(world);
    RegisterUiContent();
    BuildUiLocator();
    StoreRemote({{"level_end_multiplier_list_v0.0.0", row.list}});
    auto* win = UiLocator::GetUi<WinUiController>();
    ASSERT_NE(win, nullptr);
    int finished = 0;
    // Gems are compared as a difference, so a count carried over from an earlier row does not
    // matter.
    const int before = GemManager::GetGemCount();
    win->ShowWithoutProgression(10, [&] { ++finished; });
    world.StepSeconds(0.5f);
    // Paused before the angle is set, because a swinging needle would move on in the next step and
    // could change the slot.
    win->MiniGame->IndicatorPause();
    win->MiniGame->SetAngle(row.angle);
    world.Step();
    // The outcome is chosen before the click, because the click is what asks for the ad.
    harness.NextRewarded(row.outcome);
    win->ClaimButton->onClick.Raise();
    // With no ad ready there is nothing to wait for, so the reading is checked only for the other
    // outcomes.
    if (row.outcome != AdOutcome::NotReady) {
      EXPECT_FALSE(win->IsReading()) << "the reading waits for the ad";
    }
    harness.Pump(5);
    world.StepSeconds(0.6f);
    if (row.paidByClaim >= 0) {
      EXPECT_EQ(GemManager::GetGemCount() - before, row.paidByClaim);
      EXPECT_EQ(finished, 1);
      EXPECT_FALSE(win->IsShown());
      // Raised on a screen that is already hidden, like a late tap: the claim has settled the
      // reward, so this must neither pay nor finish again.
      win->NextButton->onClick.Raise();
      EXPECT_EQ(GemManager::GetGemCount() - before, row.paidByClaim) << "no second payment";
      EXPECT_EQ(finished, 1);
      continue;
    }
    // Without a reward the screen returns to its state before the claim: the bar swings and the
    // claim can be pressed again.
    EXPECT_EQ(GemManager::GetGemCount(), before);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(win->MiniGame->IsPlaying());
    EXPECT_TRUE(win->IsReading());
    EXPECT_TRUE(win->ClaimButton->IsInteractable());
    world.StepSeconds(2.1f);
    ASSERT_TRUE(win->NextButton->gameObject()->ActiveSelf());
    // The second click checks that the plain 10 gems are paid once and that the callback runs
    // once.
    win->NextButton->onClick.Raise();
    win->NextButton->onClick.Raise();
    EXPECT_EQ(GemManager::GetGemCount() - before, 10);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(ScreensTest, TheLoseItButtonWaitsForItsDelay) {
  auto* win = UiLocator::GetUi<WinUiController>();
  ASSERT_NE(win, nullptr);
  win->ShowWithoutProgression(7, nullptr);
  // 1.9 s here and 2.1 s after the next wait enclose the moment when the button appears.
  hw.StepSeconds(1.9f);
  EXPECT_FALSE(win->NextButton->gameObject()->ActiveSelf());
  hw.StepSeconds(0.2f);
  EXPECT_TRUE(win->NextButton->gameObject()->ActiveSelf());
  // 0.125 is 12.5 percent, a tie that goes to the even 12 and not to 13. At exactly 1 the
  // percentage gives way to the unlocked term.
  win->SetCompletePercentage(0.125f);
  EXPECT_EQ(win->UnlockText->text().substr(0, 4), "12% ") << "half to even";
  win->SetCompletePercentage(1);
  EXPECT_EQ(win->UnlockText->text(), engine::Localization::Translate("ITEM UNLOCKED"));
}

// The countdown ends while the continue ad is on screen: the ad's outcome alone decides the exit.
TEST(Screens, TheSecondChanceRunsExactlyOneExit) {
  struct Row {
    AdOutcome outcome;
    Strings exits;
  };
  // Only a finished ad continues, and a double report still gives one exit. Each other outcome
  // loses, because the time has run out by then.
  const Row rows[] = {
      {AdOutcome::Finished, {"continue"}},
      {AdOutcome::ReportedTwice, {"continue"}},
      {AdOutcome::Skipped, {"lose"}},
      {AdOutcome::Failed, {"lose"}},
      {AdOutcome::NotReady, {"lose"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "outcome " << static_cast<int>(row.outcome));
    engine::test::HeadlessWorld world;
    AdHarness harness(world);
    RegisterUiContent();
    BuildUiLocator();
    StoreRemote({{"second_chance_time", "0.5"}});
    auto* screen = UiLocator::GetUi<SecondChanceUiController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->ChanceTime(), 0.5f);
    Strings exits;
    screen->Show([&] { exits.push_back("continue"); }, [&] { exits.push_back("lose"); });
    // Stops with less than 0.017 s left, so that the single Update below is enough to take the
    // countdown under zero.
    ASSERT_TRUE(world.StepUntil([&] { return screen->Remaining() > 0 && screen->Remaining() < 0.017f; }));
    harness.NextRewarded(row.outcome);
    screen->ContinueButton->onClick.Raise();
    // Called by hand instead of stepping the world, so the countdown ends without the ad being
    // given a chance to report.
    screen->Update();  // the countdown's last frame, before the ad reports
    EXPECT_LT(screen->Remaining(), 0) << "the countdown has ended";
    if (row.outcome != AdOutcome::NotReady) {
      EXPECT_TRUE(exits.empty()) << "no exit while the ad is on screen";
    }
    harness.Pump(5);
    world.Step(5);
    // Late clicks on both buttons and one more pump: none of them may add a second entry to the
    // exits.
    screen->LoseButton->onClick.Raise();
    screen->ContinueButton->onClick.Raise();
    harness.Pump(5);
    EXPECT_EQ(exits, row.exits);
    EXPECT_FALSE(screen->IsShown());
  }
}

TEST_F(ScreensTest, TheSecondChanceCountdownLosesOnceWithoutAnAd) {
  StoreRemote({{"second_chance_time", "1"}});
  auto* screen = UiLocator::GetUi<SecondChanceUiController>();
  ASSERT_NE(screen, nullptr);
  Strings exits;
  screen->Show([&] { exits.push_back("continue"); }, [&] { exits.push_back("lose"); });
  // 1.25 s after Show the 1 s countdown has not ended, so it does not begin with Show itself. By
  // 1.55 s it has run out.
  hw.StepSeconds(0.35f + 0.9f);
  EXPECT_TRUE(exits.empty());
  EXPECT_GT(screen->CountdownFill->FillAmount(), 0);
  hw.StepSeconds(0.3f);
  // Clicked after the countdown has already lost, so a second lose in the list would mean that the
  // exit ran twice.
  screen->LoseButton->onClick.Raise();
  EXPECT_EQ(exits, Strings{"lose"});
}

TEST_F(ScreensTest, TheFailScreenSkipsOnlyAfterAWatchedAd) {
  // The skipped ad goes first and leaves the screen up, so the second pass also shows that a
  // screen still open can be shown again.
  for (AdOutcome outcome : {AdOutcome::Skipped, AdOutcome::Finished}) {
    auto* fail = UiLocator::GetUi<FailUiController>();
    ASSERT_NE(fail, nullptr);
    int succeeded = 0;
    fail->Show([&] { ++succeeded; });
    hw.StepSeconds(0.5f);
    ads.NextRewarded(outcome);
    fail->SkipButton->onClick.Raise();
    ads.Pump(5);
    EXPECT_EQ(succeeded, outcome == AdOutcome::Finished ? 1 : 0);
    EXPECT_EQ(fail->IsShown(), outcome != AdOutcome::Finished);
  }
}

TEST(MainMenu, ButtonsShowByTheirRules) {
  using State = IntroUiController::MenuState;
  using Shown = IntroUiController::Visibility;
  struct Row {
    State state;
    Shown shown;
  };
  // The five flags stand for league, models, packs, challenges and bonus. The first row has packs
  // on, since IAP counts as enabled unless a row says otherwise. Of the last three rows only the
  // one with fashion week on, a campaign type and an available button shows the bonus.
  const Row rows[] = {
      {{}, {false, true, true, false, false}},
      {{.iapEnabled = false}, {false, true, false, false, false}},
      {{.leagueActive = true, .challengesEnabled = true}, {true, true, true, true, false}},
      {{.fashionWeekOn = true, .hasCampaignType = true}, {false, true, true, false, false}},
      {{.fashionWeekOn = true, .hasCampaignType = true, .dsButtonAvailable = true}, {false, true, true, false, true}},
      {{.fashionWeekOn = false, .hasCampaignType = true, .dsButtonAvailable = true}, {false, true, true, false, false}},
  };
  for (const Row& row : rows) EXPECT_EQ(IntroUiController::VisibleButtons(row.state), row.shown);
}

TEST(MainMenu, InitializeAppliesTheRulesAndASecondManagerRemovesItself) {
  engine::test::HeadlessWorld hw;
  StoreRemote({{"iap_enabled_v0.0.0", "false"}});
  // The menu is put together by hand and gets no bonus button, which the check further down relies
  // on.
  auto* root = engine::GameObject::CreateUi("Intro");
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::CanvasGroup>();
  auto* menu = root->AddComponent<IntroUiController>();
  auto button = [&](const char* name) {
    return engine::GameObject::CreateUi(name, root->transform())->AddComponent<engine::Button>();
  };
  menu->FashionLeagueButton = button("League");
  menu->ModelsPageButton = button("Models");
  menu->IapShopButton = button("PackShop");
  menu->ChallengeButton = button("Challenges");
  auto* manager = root->AddComponent<IntroManager>();
  manager->IntroUi = menu;
  // Initialize applies the button rules but leaves the canvas off; it takes Show to turn it on.
  manager->Initialize();
  EXPECT_FALSE(menu->FashionLeagueButton->gameObject()->ActiveSelf());
  EXPECT_TRUE(menu->ModelsPageButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(menu->IapShopButton->gameObject()->ActiveSelf()) << "IAP_ENABLED is off";
  EXPECT_FALSE(menu->ChallengeButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(root->GetComponent<engine::Canvas>()->Enabled());
  // With true the alpha is 1 straight away, with no step in between for a fade.
  manager->Show(true);
  EXPECT_TRUE(root->GetComponent<engine::Canvas>()->Enabled());
  EXPECT_FLOAT_EQ(root->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
  // This state calls for the bonus button, which was not set on this menu, so a warning is logged.
  menu->Initialize({.fashionWeekOn = true, .hasCampaignType = true, .dsButtonAvailable = true});
  hw.ExpectLog(engine::LogLevel::Warning, "Please set your DSBonusButton!");
  // The first manager already holds Instance, so the second one only warns and removes itself; the
  // step gives the removal time to take effect.
  engine::GameObject::Create("Second")->AddComponent<IntroManager>();
  hw.ExpectLog(engine::LogLevel::Warning, "There is more than one Intro Manager.");
  hw.Step();
  EXPECT_EQ(IntroManager::Instance.Get(), manager);
  // This test does not use the fixture, so it clears the shared remote values itself.
  RemoteConfig::GetInstance().Clear();
}

}  // namespace
}  // namespace pruxa::test
