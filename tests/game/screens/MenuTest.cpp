// The main menu in the game scene: over every normal level build, its buttons by their rules, their handlers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweens.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/economy/DSManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/ui/offers/ChallengeUiController.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/popups/HoveringTextCanvasController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/IAPShopUiController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;
using engine::Vector2;

// The game scene with its menu; remote values as versioned keys of this build.
class MenuGame : public ::testing::Test {
 public:
  // RemoteConfig is a singleton that outlives the test's world, so its values are cleared here to
  // keep them from the next test.
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }

  // Call it before Boot, so that the values are there when the menu is built. Keys and values are
  // parallel arrays, matched by position.
  static void Remote(const std::vector<std::pair<std::string, std::string>>& versioned) {
    nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
    for (const auto& [k, v] : versioned) {
      keys.push_back(k + "_v" + engine::Application::Version());
      values.push_back(v);
    }
    ASSERT_TRUE(RemoteConfig::GetInstance().Init(nlohmann::json{{"data", {{"keys", keys}, {"values", values}}}}.dump()));
  }
  // Steps once after the build, so the scene has had a frame before the menu is looked up. A
  // failed assertion leaves only this helper: the calling test is marked as failed but runs on.
  void Boot() {
    BuildGameWorld(hw.world());
    hw.Step();
    ASSERT_NE(Menu(), nullptr) << "the screen table names the menu";
  }
  GameManager& Game() { return *GameManager::Instance; }
  IntroManager& Intro() { return *IntroManager::Instance; }
  IntroUiController* Menu() { return Intro().GetIntroUiController(); }
  // The menu counts as on only when its canvas is enabled and the manager also reports it as
  // shown.
  bool MenuOn() { return Menu()->GetComponent<engine::Canvas>()->Enabled() && Intro().IsShown(); }
  // Drops z, so the world position of a screen element serves directly as a tap point.
  static Vector2 At(engine::Component& c) {
    const engine::Vector3 p = c.transform()->Position();
    return {p.x, p.y};
  }

  // A member, so each test gets a new world along with its new fixture object.
  engine::test::HeadlessWorld hw;
};

// One tap and what it should lead to. The point is a function and not a value, because a button's
// position is known only after Boot, while the rows are made before the tests run.
struct TapRow {
  const char* where;
  Vector2 (*point)(MenuGame&);
  // Both are false for a button that opens a page of its own: no level starts, yet the menu gives
  // way to the page.
  bool starts, menuStays;
};

class MenuTaps : public MenuGame, public ::testing::WithParamInterface<TapRow> {};

// One tap on the menu's level: a tap on the runway or the hint starts; a tap on the top bar or a button does
// not, and the next tap on the runway does.
TEST_P(MenuTaps, OnlyATapOutsideTheButtonsStarts) {
  const TapRow& row = GetParam();
  Boot();
  EXPECT_TRUE(MenuOn());
  // The top part's canvas is switched on at the end of its fade, so the wait is the fade plus a
  // margin of 0.05 s.
  hw.StepSeconds(IntroShared::kFade + 0.05f);
  EXPECT_TRUE(Intro().Shared->TopBarPartCanvas->Enabled()) << "the top part is on once faded in";
  EXPECT_TRUE(Intro().Shared->TutorialView->ActiveSelf());
  hw.Tap(row.point(*this));
  hw.Step();
  EXPECT_EQ(Game().IsPlaying, row.starts);
  EXPECT_EQ(MenuOn(), row.menuStays);
  if (row.starts) return;
  // The models page covers the runway: the player leaves it by its exit button first.
  if (auto* page = UiLocator::GetUi<ModelsPageUiProvider>(); page && page->IsShown()) {
    // The click is raised on the button itself, and the half second lets the page leave before the
    // tap on the runway.
    page->Canvas()->ExitButton->onClick.Raise();
    hw.StepSeconds(0.5f);
  }
  // So does the pack shop, left by its back button.
  if (auto* shop = UiLocator::GetUi<IAPShopUiController>(); shop && shop->IsActive()) {
    shop->BackButton->onClick.Raise();
    hw.StepSeconds(0.5f);
  }
  // The same point as in the runway row, so a tap that starts the level there must also do so
  // after a detour.
  hw.Tap({540, 900});
  hw.Step();
  EXPECT_TRUE(Game().IsPlaying) << "the next tap on the runway starts";
  EXPECT_FALSE(MenuOn());
  // Starting a level fades the top part out as well, so its canvas is checked only after that
  // fade.
  hw.StepSeconds(IntroShared::kFade + 0.05f);
  EXPECT_FALSE(Intro().Shared->TopBarPartCanvas->Enabled());
}

// The last lambda turns `where` into the test's name, so each row needs a different one, made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Taps, MenuTaps,
    ::testing::Values(
        TapRow{"runway", [](MenuGame&) { return Vector2{540, 900}; }, true, false},
        TapRow{"hint", [](MenuGame& t) { return MenuGame::At(*t.Intro().Shared->TutorialView->transform()); }, true, false},
        TapRow{"top_bar", [](MenuGame&) { return Vector2{540, 1880}; }, false, true},
        TapRow{"models_button", [](MenuGame& t) { return MenuGame::At(*t.Menu()->ModelsPageButton); }, false, false},
        TapRow{"packs_button", [](MenuGame& t) { return MenuGame::At(*t.Menu()->IapShopButton); }, false, false}),
    [](const auto& info) { return std::string(info.param.where); });

TEST_F(MenuGame, TheMenuShowsForEveryNormalLevelBuildAndHidesForTheRest) {
  Boot();
  Game().StartLevel();
  EXPECT_FALSE(MenuOn());
  Game().FailLevel();
  auto* fail = UiLocator::GetUi<FailUiController>();
  // Waits up to 120 steps for the fail screen, so the check below is made with that screen up.
  ASSERT_TRUE(hw.StepUntil([&] { return fail->IsShown(); }, 120));
  EXPECT_FALSE(MenuOn()) << "not over the fail screen";
  fail->TryAgainButton->onClick.Raise();
  // No step lies between the click and this check: the retry has to bring the menu back within the
  // click.
  EXPECT_TRUE(MenuOn()) << "back over the rebuilt level";

  FashionWeekManager& weeks = *FashionWeekManager::Instance;
  ASSERT_FALSE(weeks.CustomEventProgressList.empty());
  // The manager's list keeps ownership of the record; the game gets only a raw pointer to it.
  Game().InitializeLevel(weeks.CustomEventProgressList[0].get(), false, false);
  EXPECT_FALSE(MenuOn()) << "a fashion-week level starts without the menu";
  Game().LoadLevel();
  EXPECT_TRUE(MenuOn());
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

TEST_F(MenuGame, ButtonsShowByTheRemoteRules) {
  // The league and the campaign are left unset, so their buttons show what happens without a
  // remote value.
  Remote({{"iap_enabled", "false"}, {"challenge_enabled", "true"}});
  Boot();
  IntroUiController& menu = *Menu();
  EXPECT_FALSE(menu.FashionLeagueButton->gameObject()->ActiveSelf()) << "no league";
  EXPECT_TRUE(menu.ModelsPageButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(menu.IapShopButton->gameObject()->ActiveSelf()) << "IAP_ENABLED is off";
  EXPECT_TRUE(menu.ChallengeButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(menu.BonusButton->gameObject()->ActiveSelf()) << "no campaign";
}

// League first unlocked at level 5: level 5 is told to wait for level 6, which opens it. The comparison is
// the one captured when the menu was last shown.
TEST_F(MenuGame, TheLeagueButtonComparesTheLevelOfTheLastShow) {
  Remote({{"fashion_league_enabled", "true"}, {"fashion_league_unlock_level", "5"}});
  Boot();
  engine::Button& league = *Menu()->FashionLeagueButton;
  ASSERT_TRUE(league.gameObject()->ActiveSelf());
  // The jump shows the menu again and so captures level 5. The level must be greater than the
  // unlock level, so 5 against 5 is still locked and the toast names 5 + 1 = 6.
  Game().JumpToLevel(5);
  league.onClick.Raise();
  auto* toast = UiLocator::GetUi<HoveringTextCanvasController>();
  EXPECT_TRUE(toast->IsRunning());
  EXPECT_EQ(toast->HoveringText->text(), "Reach Level 6 to unlock Fashion Week");
  EXPECT_TRUE(MenuOn()) << "the menu stays";
  hw.ExpectLog(LogLevel::Info, "[EVENT] FASHION_LEAGUE_LOCKED_BUTTON_PRESS 5");

  // The saved number is one less than the level. Nothing shows the menu again here, so the
  // captured 5 still decides and the league stays shut.
  Game().SaveLevel(5);  // level 6 without a new show
  league.onClick.Raise();
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "[FashionLeague] Show"), 0) << "still compared with level 5";

  // This jump captures 6, which is greater than 5, so the same button now opens the league and the
  // menu goes off.
  Game().JumpToLevel(6);
  league.onClick.Raise();
  hw.ExpectLog(LogLevel::Info, "[EVENT] FASHION_LEAGUE_BUTTON_PRESS 6");
  hw.ExpectLog(LogLevel::Info, "[FashionLeague] Show score 0");
  EXPECT_FALSE(MenuOn());
}

TEST_F(MenuGame, TheChallengeListOpensAtTheFirstUnplayedChallengeElseTheLast) {
  Remote({{"challenge_enabled", "true"}});
  Boot();
  auto* list = UiLocator::GetUi<ChallengeUiController>();  // the screen table's list
  ASSERT_NE(list, nullptr);
  // Held by reference, so the states set below are changed in the manager's own records.
  auto& records = ChallengeManager::Instance->CustomEventProgressList;
  ASSERT_GE(records.size(), 3u);
  for (auto& r : records) r->State = CustomEventState::Completed;
  Menu()->ChallengeButton->onClick.Raise();
  EXPECT_TRUE(list->IsShown());
  EXPECT_EQ(list->index, static_cast<int>(records.size()) - 1) << "every challenge done: the last";
  EXPECT_FALSE(MenuOn());
  records[2]->State = CustomEventState::NotStarted;
  records[4]->State = CustomEventState::Failed;
  // The click searches again although the list is already up, so the index moves from the last
  // record to 2. The record not started at 2 is taken ahead of the failed one at 4.
  Menu()->ChallengeButton->onClick.Raise();
  EXPECT_EQ(list->index, 2);
  hw.ExpectLog(LogLevel::Warning, "dropped challenge_button_press");
}

TEST_F(MenuGame, TheCampaignBonusButtonReportsEachShowAndOpensTheBonusOffer) {
  Remote({{"direct_sales_type", "4"}});
  Boot();
  DSManager& ds = DSManager::GetInstance();
  ASSERT_EQ(ds.type, DSType::Halloween);
  ds.trackedScreens = {"BonusButtonShown", "BonusButtonClick"};
  ASSERT_TRUE(Menu()->BonusButton->gameObject()->ActiveSelf()) << "fashion week on, campaign running, not played";
  // Whatever was logged up to here is counted first and subtracted, so the two loads must add
  // exactly one report each.
  const int atBoot = hw.log().Count(LogLevel::Info, "DIRECT_SALES_SHOWN Halloween BonusButtonShown");
  Game().LoadLevel();
  Game().LoadLevel();
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "DIRECT_SALES_SHOWN Halloween BonusButtonShown") - atBoot, 2);
  Menu()->BonusButton->onClick.Raise();
  hw.ExpectLog(LogLevel::Info, "DIRECT_SALES_SHOWN Halloween BonusButtonClick");
}

TEST_F(MenuGame, TheModelsButtonTakesTheShopTermAfterItsFirstTap) {
  Boot();
  engine::Button& models = *Menu()->ModelsPageButton;
  // The label is found as the button's first child, so this depends on the order of the children
  // in the template.
  auto* label = models.transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(label->text(), engine::Localization::Translate("MODELS"));
  // The term changes within the click itself, with no step in between.
  models.onClick.Raise();
  EXPECT_EQ(label->text(), engine::Localization::Translate("SHOP"));
}

// Hiding during the top part's fade-in completes it (canvas on), then fades out and switches it off.
TEST_F(MenuGame, HidingDuringTheTopPartsFadeInCompletesItFirst) {
  // Boot runs a single step, so the fade-in is still under way at this point.
  Boot();
  IntroShared& shared = *Intro().Shared;
  EXPECT_FALSE(shared.TopBarPartCanvas->Enabled()) << "on only at the end of the fade-in";
  // Completing the fade-in now runs its end, which enables the canvas; left running, it could do
  // that after the hide. Input is cut at once, while the alpha is still 1 and the fade-out has yet
  // to run.
  Intro().Hide(false);
  EXPECT_TRUE(shared.TopBarPartCanvas->Enabled());
  EXPECT_FLOAT_EQ(shared.TopBarPartCanvasGroup->Alpha(), 1);
  EXPECT_FALSE(shared.TopBarPartCanvasGroup->Interactable());
  EXPECT_FALSE(shared.TutorialView->ActiveSelf());
  hw.StepSeconds(IntroShared::kFade + 0.05f);
  EXPECT_FALSE(shared.TopBarPartCanvas->Enabled());
  EXPECT_FLOAT_EQ(shared.TopBarPartCanvasGroup->Alpha(), 0);
}

}  // namespace
}  // namespace pruxa::test
