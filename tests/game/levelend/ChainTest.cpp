/*
 * Plays levels to a win or a fail and checks the chain that follows: which screen opens, when gems
 * are paid, when the level index moves and how often a level is built. Boot must run before play
 * and already records one OnLevelInitialized, so a count of 2 means one further build. TapToStart
 * begins the run, CompleteLevel, FailLevel or the finish managers end it, and LoseIt or Retry
 * answers the screen that waits for the player. Results are read from the recorded events, the log
 * and the shared managers, and events.clear() restarts the counts where earlier builds would blur
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GemManager.h"
#include "game/core/KeyManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/gameplay/finish/FinishStep.h"
#include "game/gameplay/finish/GameStateController.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/levelend/SecondChanceUiController.h"
#include "game/ui/offers/UnlockUiController.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/game/levelend/LevelEndFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;

// The podium step of the built level that pays `multiplier`.
FinishStep* PodiumStep(int multiplier) {
  // Searches the map that is built now, so a step found before a rebuild must not be kept. The
  // result is null when no step pays the multiplier.
  engine::Transform* map = MapManager::Instance->CurrentMap();
  for (FinishStep* step : map->gameObject()->GetComponentsInChildren<FinishStep>(true))
    if (static_cast<int>(step->Multiplier) == multiplier) return step;
  return nullptr;
}

// Traces one win: 4 gems from the player and 2 from the pet make 6, the last step touched sets x3,
// and 6 x 3 = 18 is shown first and banked only after LoseIt.
TEST_F(LevelEndTest, AWonLevelPaysTheGemsTimesTheMultiplierOnceAndBuildsTheNextLevel) {
  Boot();
  const std::string first = MapName();
  TapToStart();
  GemManager::AddGemInGame(4, CollectorType::Player);
  GemManager::AddGemInGame(2, CollectorType::Pet);
  ASSERT_NE(PodiumStep(3), nullptr) << "every level ends with the podium";
  PodiumStep(1)->OnInteracted(Sensor());
  PodiumStep(2)->OnInteracted(Sensor());
  PodiumStep(3)->OnInteracted(Sensor());
  FinishManager::Instance->CompleteLevel();  // the next step was higher than her stack
  // The repeated call must change nothing; a second completion would show up in the
  // OnLevelComplete count below.
  FinishManager::Instance->CompleteLevel();

  hw.ExpectLog(LogLevel::Info, "Finish x3");
  // Completion moves the gems out of the cache into the context, unmultiplied. The factor is
  // applied only in the win screen's amount.
  EXPECT_EQ(Game().CompleteContext().collectedGemAmount, 6);
  EXPECT_EQ(GemManager::GetGemCacheCount(), 0);
  auto* win = UiLocator::GetUi<WinUiController>();
  ASSERT_TRUE(win->IsShown());
  EXPECT_EQ(win->variant, "Show") << "the unlock queue's head fills its bar";
  EXPECT_EQ(win->amount, 18);
  EXPECT_EQ(GemManager::GetGemCount(), 0) << "the win screen pays, not the completion";
  EXPECT_EQ(Game().GetLevel(), 0) << "the index is saved when the player takes the reward";
  EXPECT_EQ(Count("OnLevelComplete"), 1);
  EXPECT_EQ(Count("OnLevelInitialized"), 1) << "the win screen waits for the player";

  // Taking the reward does three things that were still pending: it banks the 18 gems, moves the
  // index from 0 to 1 and builds Levels[1].
  LoseIt();
  EXPECT_EQ(GemManager::GetGemCount(), 18);
  EXPECT_FALSE(win->IsShown());
  EXPECT_EQ(Game().GetLevel(), 1);
  EXPECT_EQ(MapName(), Game().Levels().Levels[1].lName);
  EXPECT_NE(MapName(), first);
  EXPECT_EQ(Count("OnLevelInitialized"), 2);
  EXPECT_EQ(FinishManager::Instance->Multiplier(), 1) << "the next level starts at x1";
}

// With no gems the product would be 0 x 3 = 0, so the screen falls back to the bare multiplier, 3.
TEST_F(LevelEndTest, WithoutGemsTheWinScreenShowsTheMultiplier) {
  Boot();
  TapToStart();
  Game().CompleteLevel(3);
  EXPECT_EQ(UiLocator::GetUi<WinUiController>()->amount, 3);
}

TEST_F(LevelEndTest, AFailedLevelRunsTheFailChainAfterItsDelayAndRebuildsTheSameLevel) {
  Boot();
  TapToStart();
  GemManager::AddGemInGame(5, CollectorType::Player);
  Game().FailLevel();
  EXPECT_EQ(GemManager::GetGemCacheCount(), 0) << "gems caught in a failed level are lost";
  // The two waits bracket the delay: at 1.4 s the screen must still be closed, at 1.6 s it must be
  // open.
  hw.StepSeconds(1.4f);
  auto* fail = UiLocator::GetUi<FailUiController>();
  EXPECT_FALSE(fail->IsShown());
  hw.StepSeconds(0.2f);
  EXPECT_TRUE(fail->IsShown()) << "the fail screen opens 1.5 s after the fail";
  EXPECT_EQ(Count("OnLevelInitialized"), 1);
  Retry();
  EXPECT_EQ(Count("OnLevelInitialized"), 2) << "try again: the same level again";
  EXPECT_FALSE(fail->IsShown());
  EXPECT_EQ(Game().GetLevel(), 0);
  EXPECT_EQ(MapName(), Game().Levels().Levels[0].lName);
  EXPECT_EQ(GemManager::GetGemCount(), 0);
}

// FailLevel empties the cache at the moment of the fail, so these 2 gems arrive after that
// clearing. The way to the rebuilt level has to drop them as well.
TEST_F(LevelEndTest, GemsCaughtAfterAFailAreNotPaidInTheNextLevel) {
  Boot();
  TapToStart();
  Game().FailLevel();
  GemManager::AddGemInGame(2, CollectorType::Player);
  Retry();
  EXPECT_EQ(GemManager::GetGemCacheCount(), 0);
}

TEST_F(LevelEndTest, TheFailScreenSkipsAfterAWatchedAdLikeAWin) {
  Boot();
  TapToStart();
  Game().FailLevel();
  hw.StepSeconds(1.6f);
  auto* fail = UiLocator::GetUi<FailUiController>();
  ASSERT_TRUE(fail->IsShown());
  EXPECT_EQ(Count("OnLevelInitialized"), 1);
  fail->SkipButton->onClick.Raise();  // the stand-in's ad is ready and is watched to the end
  // The ad ends some frames after the press, so the test steps until the second build appears
  // instead of checking at once.
  ASSERT_TRUE(hw.StepUntil([&] { return Count("OnLevelInitialized") == 2; }, 30));
  EXPECT_EQ(Game().GetLevel(), 1) << "a skipped level advances as a won one";
  EXPECT_EQ(MapName(), Game().Levels().Levels[1].lName);
  EXPECT_EQ(GemManager::GetGemCount(), 0) << "without gems";
  EXPECT_FALSE(fail->IsShown());
}

TEST_F(LevelEndTest, RepeatedFailsSendOneTransactionAndOneRatioEvent) {
  Boot();
  ASSERT_NE(CharacterManager::Instance->Character()->GetComponentInChildren<HeelController>(true), nullptr);
  TapToStart();
  // Taken after the start of play, so that only transactions sent by the fails enter the
  // difference.
  const int before = Transactions();
  Game().FailLevel();
  Game().FailLevel();
  Game().FailLevel();
  EXPECT_EQ(Transactions() - before, 1);
  // The transaction counts levels from 1: index 0 is reported as normal_level_1.
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "Transaction Event normal_level_1_failed"), 1);
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "[EVENT] COLLECT_HEEL_RATIO"), 1);
}

// Every way a finished run can try to end twice: one completion, one transaction, the index up once.
struct DoubleEnd {
  const char* name;
  // A plain function pointer accepts only lambdas without captures, so the running test is handed
  // in as an argument.
  void (*run)(LevelEndTest&);
};

class DoubleCompletion : public LevelEndTest, public ::testing::WithParamInterface<DoubleEnd> {};

TEST_P(DoubleCompletion, CompletesOnce) {
  Boot();
  TapToStart();
  GetParam().run(*this);
  // Two seconds outlast the 1.5 s fail delay, so a second ending that arrives late is counted too.
  hw.StepSeconds(2.0f);
  // The sum leaves open which ending counts, but not that both do. The log prefix below works the
  // same way, since it matches failed and successful transactions alike.
  EXPECT_EQ(Count("OnLevelComplete") + Count("OnLevelFail"), 1);
  EXPECT_EQ(hw.log().Count(LogLevel::Info, "Transaction Event normal_level_"), 1);
  // Both 0 and 1 are valid, because a failed run keeps the index and a win screen that still waits
  // has not saved it. A value of 2 would mean a double advance.
  EXPECT_LE(Game().GetLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, DoubleCompletion,
    ::testing::Values(
        DoubleEnd{"second_finish_contact",
                  [](LevelEndTest&) {
                    // Both calls are doubled, so a repeat has to be absorbed at the switch to a
                    // win as well as at the finish.
                    GameStateController::Instance->SwitchFailToWin();
                    GameStateController::Instance->SwitchFailToWin();
                    GameStateController::Instance->FinishGame();
                    GameStateController::Instance->FinishGame();
                  }},
        DoubleEnd{"step_fail_after_the_podium_end",
                  [](LevelEndTest&) {
                    FinishManager::Instance->CompleteLevel();  // end of the podium, tap
                    GameStateController::Instance->FinishGame();
                  }},
        DoubleEnd{"fail_then_finish",
                  [](LevelEndTest& t) {
                    t.Game().FailLevel();
                    FinishManager::Instance->CompleteLevel();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndTest, TheLevelIndexAdvancesOnceThroughTheWinChainWithoutScreens) {
  // The names given to Boot are the screens it leaves out. With no win screen to wait for, the
  // chain runs to the next build inside CompleteLevel, which is why no LoseIt or time step
  // follows.
  Boot({"WinUiController"});
  TapToStart();
  Game().CompleteLevel(2);
  EXPECT_EQ(Game().GetLevel(), 1);
  EXPECT_EQ(MapName(), Game().Levels().Levels[1].lName);
  EXPECT_EQ(Count("OnLevelInitialized"), 2);
  hw.ExpectLog(LogLevel::Error, "WinUiController not found");
}

// Both chains on every level kind with no screen at all still build a next level, exactly once.
struct KindCase {
  const char* name;
  int kind;  // 0 normal, 1 challenge, 2 fashion week
  bool win;
};

class MissingScreens : public LevelEndTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MissingScreens, TheChainReachesTheNextBuild) {
  Remote({}, {{"challenge_enabled", "true"}});
  Boot({"WinUiController", "FailUiController", "SecondChanceUiController", "IntroUiController",
        "ChallengeSuccessUiController", "FashionWeekFailUiController", "FashionWeekOfferUiController",
        "ChallengeUiController"});
  // Kind 0 takes neither branch and plays the normal level that Boot has built.
  if (GetParam().kind == 1) {
    ChallengeManager& c = *ChallengeManager::Instance;
    ASSERT_FALSE(c.CustomEventProgressList.empty());
    Game().InitializeLevel(c.CustomEventProgressList[0].get(), false, false);
  } else if (GetParam().kind == 2) {
    FashionWeekManager& f = *FashionWeekManager::Instance;
    ASSERT_FALSE(f.CustomEventProgressList.empty());
    Game().InitializeLevel(f.CustomEventProgressList[0].get(), false, false);
  }
  // Drops the builds made by Boot and by InitializeLevel above, so the count of 1 below belongs to
  // the chain alone.
  events.clear();
  TapToStart();
  if (GetParam().win)
    Game().CompleteLevel(2);
  else
    Game().FailLevel();
  // The fail cases need this wait, as their chain starts only after the 1.5 s delay.
  hw.StepSeconds(1.6f);
  EXPECT_EQ(Count("OnLevelInitialized"), 1);
  // The new level is built but not started; it waits for the next tap.
  EXPECT_FALSE(Game().IsPlaying);
  EXPECT_GT(hw.log().Errors(), 0) << "a skipped screen is reported";
}

INSTANTIATE_TEST_SUITE_P(Kinds, MissingScreens,
                         ::testing::Values(KindCase{"normal_win", 0, true}, KindCase{"normal_fail", 0, false},
                                           KindCase{"challenge_win", 1, true}, KindCase{"challenge_fail", 1, false},
                                           KindCase{"fashion_week_win", 2, true},
                                           KindCase{"fashion_week_fail", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndTest, TheUnlockStepGoesOnWithoutItsItemOrScreen) {
  Boot({"UnlockUiController"});  // the screen is placed by hand below
  // Counts how often the step hands on: 1 after the unknown item, still 1 while the screen is
  // open, 2 when its completion runs, 3 once the screen is gone.
  int next = 0;
  auto* unlock = AddScreen<UnlockUiController>();
  Remote({}, {{"rewarded_order", "-1"}});
  Game().rewardedDataStore->Initialize({});
  Game().UnlockNextItemUI([&] { ++next; });
  EXPECT_EQ(next, 1) << "an item the inventory does not hold";
  EXPECT_FALSE(unlock->IsShown());

  Remote({}, {{"rewarded_order", "8,5"}});
  // The store has to be initialized again after each change of the remote order, or it would go on
  // with the queue it read before.
  Game().rewardedDataStore->Initialize({});
  ASSERT_NE(InventoryManager::Instance->GetItem(ItemId::Liz), nullptr);
  Game().UnlockNextItemUI([&] { ++next; });
  ASSERT_TRUE(unlock->IsShown());
  EXPECT_EQ(unlock->OfferedItemId(), ItemId::Liz);
  // The first pair of parentheses fetches the stored callback and the second runs it.
  unlock->OnComplete()();
  unlock->gameObject()->SetActive(false);
  engine::Destroy(*unlock->gameObject());
  // Lets the frame finish, so that the destroyed screen is gone before the step looks for it
  // again.
  hw.Step();
  Game().UnlockNextItemUI([&] { ++next; });
  EXPECT_EQ(next, 3) << "no screen: the chain goes on";
}

// With the unlock screen missing, the unlock step goes straight on: the chain must still build the next
// level, not the one just won.
TEST_F(LevelEndTest, WithoutTheUnlockScreenTheWonLevelIsSavedBeforeTheNextBuild) {
  Remote({}, {{"rewarded_order", "8,1"}});
  Boot({"UnlockUiController"});
  ASSERT_TRUE(Game().rewardedDataStore->IsRewardedReady()) << "the queue head is due after this level";
  TapToStart();
  Game().CompleteLevel(2);
  LoseIt();
  // Index and map are checked separately: saving after the build would give index 1 with Levels[0]
  // still on the map.
  EXPECT_EQ(Game().GetLevel(), 1);
  EXPECT_EQ(MapName(), Game().Levels().Levels[1].lName) << "the next level, not the one just won";
  EXPECT_EQ(Count("OnLevelInitialized"), 2);
  hw.ExpectLog(engine::LogLevel::Error, "UnlockUiController not found");
}

TEST_F(LevelEndTest, ChallengeTransactionsNameTheRecord) {
  Remote({}, {{"challenge_enabled", "true"}});
  Boot();
  ChallengeManager& c = *ChallengeManager::Instance;
  ASSERT_FALSE(c.CustomEventProgressList.empty());
  // A borrowed pointer; the manager's list keeps the record, and the win is written into that same
  // record.
  CustomEventProgress* record = c.CustomEventProgressList[0].get();
  Game().InitializeLevel(record, false, false);
  TapToStart();
  Game().CompleteLevel(1);
  hw.ExpectLog(LogLevel::Info, "Transaction Event challenge_level_" + record->Name + "_success");
  EXPECT_EQ(record->State, CustomEventState::Completed);
}

TEST_F(LevelEndTest, AChallengeFailedTwiceOffersTheSecondChanceOnce) {
  Remote({}, {{"challenge_enabled", "true"}});
  Boot();
  ChallengeManager& c = *ChallengeManager::Instance;
  Game().InitializeLevel(c.CustomEventProgressList[0].get(), false, false);
  TapToStart();
  Game().FailLevel();
  hw.StepSeconds(1.6f);
  auto* chance = UiLocator::GetUi<SecondChanceUiController>();
  ASSERT_TRUE(chance->IsShown());
  EXPECT_FALSE(Game().GetSecondChanceState());
  // From here the continued challenge is build 1 and the normal level after the second fail is
  // build 2.
  events.clear();
  chance->ContinueButton->onClick.Raise();  // the stand-in's ad is watched to the end
  ASSERT_TRUE(hw.StepUntil([&] { return Count("OnLevelInitialized") == 1; }, 30));
  EXPECT_TRUE(Game().IsChallengeLevel()) << "continued from the checkpoint";

  TapToStart();
  Game().FailLevel();
  hw.StepSeconds(1.6f);
  EXPECT_FALSE(chance->IsShown()) << "one second chance per challenge";
  EXPECT_FALSE(Game().IsChallengeLevel()) << "the next normal level is built";
  EXPECT_EQ(Count("OnLevelInitialized"), 2);
}

TEST_F(LevelEndTest, ThreeKeysStaySavedUntilTheChestRoomOpens) {
  Boot({"ChestUnlockController"});
  VurnPrefAdapter::SetInt(KeyManager::KeyPrefName, 3);
  // Awake is run again by hand so that the manager picks up the 3 keys just written to the
  // preferences.
  KeyManager::Instance->Awake();
  TapToStart();
  Game().CompleteLevel(1);
  EXPECT_EQ(VurnPrefAdapter::GetInt(KeyManager::KeyPrefName, 0), 3) << "no chest room: the keys are kept";
  EXPECT_EQ(KeyManager::Instance->GetKeyAmount(), 3);

  LoseIt();
  // Added only now, so the first win had no chest room and the second one finds it.
  auto* chest = AddScreen<ChestUnlockController>();
  auto* win = UiLocator::GetUi<WinUiController>();
  TapToStart();
  Game().CompleteLevel(1);
  ASSERT_TRUE(chest->IsShown());
  EXPECT_FALSE(win->IsShown()) << "the chest room comes before the win screen";
  // The default of -1 tells a saved 0 from a missing entry: the keys must be written back as 0,
  // not merely erased.
  EXPECT_EQ(VurnPrefAdapter::GetInt(KeyManager::KeyPrefName, -1), 0);
  EXPECT_EQ(KeyManager::Instance->GetKeyAmount(), 0);
  // Running the callback by hand stands for leaving the chest room, and the win screen that was
  // held back opens.
  chest->success();
  EXPECT_TRUE(win->IsShown());
}

TEST_F(LevelEndTest, ALevelWithoutHeelPiecesStillReportsItsRatioEvent) {
  Boot();
  ChallengeProgress bare;
  bare.Name = "Bare";
  bare.LevelData = Game().Levels().Levels[0];
  std::erase_if(bare.LevelData.Objects, [](const ObjectSerializable& o) {
    return o.Type == ObjectType::Collectable && o.Key == 1;  // the heel pieces
  });
  Game().InitializeLevel(&bare, false, false);
  // Confirms the edge case on the built map: without heel pieces the ratio reads 0, and the event
  // must still be logged.
  ASSERT_EQ(MapManager::Instance->GetRatioOfCollectHeel(), 0);
  ASSERT_NE(CharacterManager::Instance->Character()->GetComponentInChildren<HeelController>(true), nullptr);
  TapToStart();
  Game().CompleteLevel(1);
  hw.ExpectLog(LogLevel::Info, "[EVENT] COLLECT_HEEL_RATIO 1 with params");
}

}  // namespace
}  // namespace pruxa::test
