// The challenge list on the assembled game scene: its button's states, the page scale, a list with no records,
// a challenge entered from the list, failed, continued and won, and the screen drawn in both languages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/modes/challenge/ChallengePage.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/SecondChanceUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/offers/ChallengeSuccessUiController.h"
#include "game/ui/offers/ChallengeUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/challenges/ChallengeFixture.h"
#include "tests/support/game/LevelBot.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// Remote values, each under its versioned or plain key.
void StoreRemote(const std::vector<std::pair<RemoteKey, std::string>>& versioned,
                 const std::vector<std::pair<RemoteKey, std::string>>& plain = {}) {
  nlohmann::json doc = {{"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (const auto& [key, value] : versioned) {
    doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, true));
    doc["data"]["values"].push_back(value);
  }
  for (const auto& [key, value] : plain) {
    doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, false));
    doc["data"]["values"].push_back(value);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

class ChallengeList : public ::testing::Test {
 protected:
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
  // The game at saved level index `level`, with challenges on (or off).
  void Launch(int level, bool challenges = true) {
    if (challenges) StoreRemote({{RemoteKey::CHALLENGE_ENABLED, "true"}});
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, level);
    BuildGameWorld(hw.world());
    hw.Step();
    engine::Localization::SetCurrentLanguage("English");
  }
  ChallengeUiController& Screen() {
    auto* screen = UiLocator::GetUi<ChallengeUiController>();
    EXPECT_NE(screen, nullptr) << "the list is in the screen table";
    return *screen;
  }
  ChallengeActionButton& Button() { return *Screen().Scroller->ActionButton; }
  ChallengeProgress& Record(size_t i) {
    return dynamic_cast<ChallengeProgress&>(*ChallengeManager::Instance->CustomEventProgressList.at(i));
  }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }

  engine::test::HeadlessWorld hw;
};

// Each state of the active challenge sets one look and one label; a press does what that row says.
TEST_F(ChallengeList, TheButtonHasOneRowPerStateAndDoesWhatItShows) {
  struct Row {
    const char* name;
    CustomEventState state;
    int unlockLevel;
    int gems;
    bool withAd, playAgain;
    bool visible;
    ButtonType type;
    bool startsChallenge;  // a press (with the ad finished) builds the challenge level
    int gemsAfter;
  };
  // The level is 10 (index 9); the first challenge's fee is 10.
  const Row rows[] = {
      {"locked", CustomEventState::NotStarted, 10, 500, false, false, true, ButtonType::Locked, false, 500},
      {"open, gems enough", CustomEventState::NotStarted, 9, 500, false, false, true, ButtonType::Play, true, 490},
      {"open, gems short", CustomEventState::NotStarted, 9, 9, false, false, true, ButtonType::Play, false, 9},
      {"open, by video", CustomEventState::NotStarted, 9, 0, true, false, true, ButtonType::PlayWithAdd, true, 0},
      {"failed", CustomEventState::Failed, 9, 0, false, false, true, ButtonType::Replay, true, 0},
      {"won, play again on", CustomEventState::Completed, 9, 0, false, true, true, ButtonType::PlayAgain, true, 0},
      {"won, play again off", CustomEventState::Completed, 9, 0, false, false, false, ButtonType::Locked, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::test::HeadlessWorld world;
    StoreRemote({{RemoteKey::CHALLENGE_ENABLED, "true"}, {RemoteKey::CHALLENGE_ENTRY_WITH_AD, row.withAd ? "true" : "false"}},
                {{RemoteKey::CHALLENGE_PLAY_AGAIN_ENABLED, row.playAgain ? "true" : "false"}});
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 9);
    BuildGameWorld(world.world());
    world.Step();
    engine::Localization::SetCurrentLanguage("English");
    AdHarness ads(world);
    ChallengeProgress& record = Record(0);
    record.State = row.state;
    record.UnlockLevel = row.unlockLevel;
    GemManager::AddGem(row.gems - GemManager::GetGemCount(), 0);
    ChallengeUiController& screen = Screen();
    screen.Show(0);
    world.StepSeconds(0.5f);
    ChallengeActionButton& button = Button();
    ASSERT_EQ(Shown(button.Button.Get()), row.visible);
    if (!row.visible) continue;
    EXPECT_EQ(button.Type(), row.type);
    const engine::Text* labels[] = {button.PlayAgainText.Get(), button.PlayText.Get(), button.LockedText.Get(),
                                    button.AdText.Get()};
    const int shownLabels = int(std::count_if(std::begin(labels), std::end(labels), Shown)) +
                            (button.ReplayGroup->ActiveInHierarchy() ? 1 : 0);
    EXPECT_EQ(shownLabels, 1) << "one label at a time";
    if (row.type == ButtonType::Locked) {
      EXPECT_NE(button.LockedText->text().find("11"), std::string::npos) << button.LockedText->text();
    }
    if (row.type == ButtonType::Play) {
      EXPECT_NE(button.PlayText->text().find("10"), std::string::npos) << "the fee";
    }
    ads.NextRewarded(AdOutcome::Finished);
    button.Button->onClick.Raise();
    world.Step(3);
    EXPECT_EQ(GameManager::Instance->IsChallengeLevel(), row.startsChallenge);
    EXPECT_EQ(GemManager::GetGemCount(), row.gemsAfter);
    if (row.startsChallenge) {
      EXPECT_FALSE(screen.IsShown()) << "the list goes once the challenge starts";
    }
    RemoteConfig::GetInstance().Clear();
  }
}

// A page is drawn largest in the middle of the screen and smallest a page width or more away.
TEST_F(ChallengeList, ThePageScaleFollowsItsPlaceOnTheScreen) {
  const float w = 732, W = 1080, lo = 0.8f, hi = 1.0f;
  // x is the page's world x; a = (x + w/2) / ((w + W)/2).
  const float centre = (w + W) / 2 - w / 2;  // a = 1
  EXPECT_FLOAT_EQ(ChallengePage::ScaleAt(centre, w, W, lo, hi), hi);
  EXPECT_FLOAT_EQ(ChallengePage::ScaleAt(-w / 2, w, W, lo, hi), lo) << "a = 0";
  EXPECT_FLOAT_EQ(ChallengePage::ScaleAt(centre + (w + W) / 2, w, W, lo, hi), lo) << "a = 2";
  EXPECT_FLOAT_EQ(ChallengePage::ScaleAt(centre + (w + W) / 4, w, W, lo, hi), 0.9f) << "halfway out, right";
  EXPECT_FLOAT_EQ(ChallengePage::ScaleAt(centre - (w + W) / 4, w, W, lo, hi), 0.9f) << "halfway out, left";
  EXPECT_FLOAT_EQ(ChallengePage::ScaleAt(-5000, w, W, lo, hi), lo) << "far off: clamped";
  EXPECT_FLOAT_EQ(ChallengePage::ScaleAt(5000, w, W, lo, hi), lo);
}

// With challenges off at start-up the manager holds no records: the list opens empty, without a button.
TEST_F(ChallengeList, OpenedWithNoRecordsItShowsNoPageAndNoButton) {
  Launch(20, false);
  ASSERT_TRUE(ChallengeManager::Instance->CustomEventProgressList.empty());
  ChallengeUiController& screen = Screen();
  screen.Show(3);
  hw.StepSeconds(1);
  EXPECT_TRUE(screen.IsShown());
  EXPECT_EQ(screen.Scroller->PageCount(), 0);
  EXPECT_EQ(screen.Scroller->ActiveIndex(), -1);
  EXPECT_FALSE(Shown(Button().Button.Get()));
  EXPECT_FALSE(screen.Scroller->RewardGroup->ActiveInHierarchy());
  screen.HideButton->onClick.Raise();
  hw.StepSeconds(1);
  EXPECT_FALSE(screen.IsShown());
}

// Opened at a page, the list shows that page in the middle, open or locked as the level says; swiping to the
// next page makes it the active one.
TEST_F(ChallengeList, ThePagesShowTheirStateAndASwipeMovesTheActivePage) {
  Launch(16);  // the second challenge unlocks at index 16
  ChallengeUiController& screen = Screen();
  IntroManager::Instance->GetIntroUiController()->ChallengeButton->onClick.Raise();  // the menu's way in
  hw.StepSeconds(0.5f);
  ASSERT_TRUE(screen.IsShown());
  EXPECT_EQ(screen.Scroller->ActiveIndex(), 0);
  screen.Scroller->Initialize(ChallengeManager::Instance->GetChallengeProgressList(), 1);
  hw.StepSeconds(0.5f);
  ChallengePage* open = dynamic_cast<ChallengePage*>(screen.Scroller->Scroller->GetCellViewAtDataIndex(1));
  ChallengePage* locked = dynamic_cast<ChallengePage*>(screen.Scroller->Scroller->GetCellViewAtDataIndex(2));
  ASSERT_NE(open, nullptr);
  ASSERT_NE(locked, nullptr);
  EXPECT_FALSE(Shown(open->Icon.Get())) << "the challenge at the current level is open";
  EXPECT_TRUE(Shown(locked->Icon.Get()));
  EXPECT_EQ(Button().Type(), ButtonType::Play);
  EXPECT_GT(open->Background->LocalScale().x, locked->Background->LocalScale().x) << "the middle page is largest";
  EXPECT_EQ(open->Title->text(), "CHALLENGE 2");
  hw.Drag({800, 1000}, {400, 1000}, 30);
  hw.StepSeconds(1);
  EXPECT_EQ(screen.Scroller->ActiveIndex(), 2);
  EXPECT_EQ(Button().Type(), ButtonType::Locked);
}

// Entered from the list for its fee, failed, continued through the second chance and won: the fee is taken
// once, the reward paid once, and the record is won.
TEST_F(ChallengeList, AChallengeEnteredForGemsFailedContinuedAndWonPaysOnce) {
  hw.SetFrameTime(engine::Time::FixedDeltaTime());
  Launch(9);
  AdHarness ads(hw);
  GemManager::AddGem(100 - GemManager::GetGemCount(), 0);
  ChallengeUiController& screen = Screen();
  screen.Show(0);
  hw.StepSeconds(0.5f);
  ASSERT_EQ(Button().Type(), ButtonType::Play);
  Button().Button->onClick.Raise();
  hw.Step(3);
  GameManager& game = *GameManager::Instance;
  ASSERT_TRUE(game.IsChallengeLevel());
  EXPECT_EQ(GemManager::GetGemCount(), 90) << "the fee of the first challenge";
  const ChallengeProgress& record = Record(0);

  hw.StepSeconds(1);
  hw.Tap({540, 700});
  hw.Step();
  ASSERT_TRUE(game.IsPlaying) << LevelBot::ShownScreens();
  // Past the heel at z 12, left of the wall behind it, through the checkpoint gate; then she fails.
  engine::GameObject* her = CharacterManager::Instance->Character();
  ASSERT_TRUE(hw.StepUntil([&] { return her->transform()->Position().z > 12.3f; }, 60 * 10));
  hw.Drag({540, 900}, {465, 900}, 6);
  ASSERT_TRUE(hw.StepUntil([&] { return ChallengeManager::Instance->CurrentCheckpoint.z > 0; }, 60 * 10));
  hw.StepSeconds(0.5f);
  game.FailLevel();
  auto* second = UiLocator::GetUi<SecondChanceUiController>();
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(hw.StepUntil([&] { return second->IsShown(); }, 240));
  hw.StepSeconds(1);
  ads.NextRewarded(AdOutcome::Finished);
  second->ContinueButton->onClick.Raise();
  hw.Step(3);
  EXPECT_EQ(record.State, CustomEventState::Failed);

  const LevelRun run = LevelBot(hw).PlayLevel(record.LevelData);
  ASSERT_TRUE(run.won) << run.Describe();
  EXPECT_EQ(record.State, CustomEventState::Completed);
  auto* success = UiLocator::GetUi<ChallengeSuccessUiController>();
  ASSERT_TRUE(hw.StepUntil([&] { return success->IsShown(); }, 60 * 10)) << LevelBot::ShownScreens();
  hw.StepSeconds(0.5f);
  const int before = GemManager::GetGemCount();
  success->HideButton->onClick.Raise();
  success->HideButton->onClick.Raise();  // a second press as it fades
  hw.StepSeconds(2);
  EXPECT_EQ(GemManager::GetGemCount(), before + record.Reward) << "the reward, once";
  EXPECT_EQ(record.Reward, 25);
  EXPECT_FALSE(game.IsChallengeLevel());
}

// The list drawn in a window, in English and in Chinese.
TEST_F(ChallengeList, TheListIsDrawnInBothLanguages) {
  engine::test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
  std::string why;
  auto window = engine::test::OpenPaintedWindow(&why);
  if (!window) GTEST_SKIP() << why;
  Launch(16);
  Record(0).State = CustomEventState::Completed;
  for (const char* language : {"English", "Chinese"}) {
    engine::Localization::SetCurrentLanguage(language);
    ChallengeUiController& screen = Screen();
    screen.Show(1);
    hw.StepSeconds(1);
    const engine::test::Capture shot =
        engine::test::CaptureView(*window, hw.world(), std::string("challenge-list-") + language);
    ASSERT_GT(shot.w, 0);
    // The middle page's card is light and the backdrop around it dark.
    const engine::Color32 card = shot.pixels[size_t(shot.h * 620 / 1920) * shot.w + shot.w / 2];
    const engine::Color32 side = shot.pixels[size_t(shot.h * 960 / 1920) * shot.w + shot.w * 20 / 1080];
    EXPECT_GT(card.r + card.g + card.b, side.r + side.g + side.b + 120);
    screen.OnHide();
    hw.StepSeconds(1);
  }
}

}  // namespace
}  // namespace pruxa::test
