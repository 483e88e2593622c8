/*
 * Checks how a level is finished: podium steps set the multiplier, the finish line turns a later
 * failure into a win, and the podium's end completes the level after a walk or at a tap. The
 * LevelEndTest cases call the level objects' contact handlers directly with the fixture's sensor,
 * in the full game scene. The PodiumRun cases let the character run over a placed finish line and
 * podium instead. A separate case covers tweening character bounds to an infinite size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "game/content/FinishContent.h"
#include "game/content/RunwayLayers.h"
#include "game/gameplay/finish/AudienceController.h"
#include "game/gameplay/finish/BonusFinisher.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/gameplay/finish/FinishStep.h"
#include "game/gameplay/finish/GameStateController.h"
#include "game/gameplay/finish/GameStateWinSwitcher.h"
#include "game/gameplay/finish/PodiumManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/levelend/LevelEndFixture.h"
#include "tests/game/runway/RunwayFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;

struct StepCase {
  float authored;
  int recorded;
};

class PodiumStepMultiplier : public LevelEndTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PodiumStepMultiplier, IsTruncatedAndShownOnTheTopBar) {
  Boot();
  auto* bar = UiLocator::GetUi<TopBarUiController>();  // the game scene's own bar
  ASSERT_NE(bar, nullptr);
  TapToStart();
  auto* step = engine::GameObject::Create("Step")->AddComponent<FinishStep>();
  step->Multiplier = GetParam().authored;
  // The contact is made by hand, so the step needs no position or collider. Its one value has to
  // reach the finish manager and both the player and pet fields of the bar.
  step->OnInteracted(Sensor());
  EXPECT_EQ(FinishManager::Instance->Multiplier(), GetParam().recorded);
  EXPECT_EQ(bar->playerMultiplier, GetParam().recorded);
  EXPECT_EQ(bar->petMultiplier, GetParam().recorded);
}

INSTANTIATE_TEST_SUITE_P(Steps, PodiumStepMultiplier,
                         ::testing::Values(StepCase{1, 1}, StepCase{2.9f, 2}, StepCase{5, 5}, StepCase{10.5f, 10}));

TEST_F(LevelEndTest, TheMultiplierStartsAtOneInEveryLevelAndFashionWeeksKeepIt) {
  Boot();
  TapToStart();
  // Raised to 5 first, so that reading 1 after the retry proves a reset and not just an untouched
  // default.
  FinishManager::Instance->UpdateMultiplier(5);
  Game().FailLevel();
  Retry();
  EXPECT_EQ(FinishManager::Instance->Multiplier(), 1) << "a level failing its first podium step is paid x1";

  FashionWeekManager& weeks = *FashionWeekManager::Instance;
  ASSERT_FALSE(weeks.CustomEventProgressList.empty());
  Game().InitializeLevel(weeks.CustomEventProgressList[0].get(), false, false);
  TapToStart();
  // In a fashion week the update is ignored, so the multiplier stays at 1 instead of becoming 4.
  FinishManager::Instance->UpdateMultiplier(4);
  EXPECT_EQ(FinishManager::Instance->Multiplier(), 1);
  PodiumManager* podium = MapManager::Instance->CurrentMap()->gameObject()->GetComponentInChildren<PodiumManager>(true);
  ASSERT_NE(podium, nullptr);
  ASSERT_FALSE(podium->Multipliers.empty());
  hw.Step();
  EXPECT_FALSE(podium->Multipliers[0]->ActiveSelf()) << "no multiplier labels in a fashion week";
}

TEST_F(LevelEndTest, TheFinishLineTurnsAStepFailureIntoACompletion) {
  Boot();
  CharacterController* body = CharacterManager::Instance->CurrentCharacter();
  ASSERT_NE(body, nullptr);
  TapToStart();
  body->OnStepFailed.Raise();
  EXPECT_EQ(Count("OnLevelFail"), 1) << "before the finish line a failed step fails";
  Retry();

  // Fetched again because the character from before the retry may no longer be the current one.
  body = CharacterManager::Instance->CurrentCharacter();
  TapToStart();
  engine::GameObject::Create("FinishLine")->AddComponent<GameStateWinSwitcher>()->OnInteracted(Sensor());
  // Switching twice must not complete the level twice: the failure raised below gives one
  // completion, paid at the x4 set just before it.
  GameStateController::Instance->SwitchFailToWin();  // a second contact
  FinishManager::Instance->UpdateMultiplier(4);
  body->OnStepFailed.Raise();
  EXPECT_EQ(Count("OnLevelComplete"), 1);
  hw.ExpectLog(LogLevel::Info, "Finish x4");
  EXPECT_EQ(body->OnStepFailed.Count(), 0u) << "after the level ended nothing listens";
}

TEST_F(LevelEndTest, TheEndOfThePodiumCompletesAfterTheWalkOrAtATap) {
  Boot();
  int finished = 0;
  BonusFinisher::BonusFinished.Add([&] { ++finished; });
  auto* end = engine::GameObject::Create("End")->AddComponent<BonusFinisher>();
  auto* fan = engine::GameObject::Create("Fan")->AddComponent<AudienceController>();
  hw.Step();
  TapToStart();
  end->OnInteracted(Sensor());
  // A repeated contact is ignored, so the finish is announced once and the walk is not started
  // again.
  end->OnInteracted(Sensor());
  EXPECT_EQ(finished, 1);
  // The two waits bracket the delay: 0.2 s before its end the level is still playing, and 0.1 s
  // after it the level is complete.
  hw.StepSeconds(end->WalkDelay - 0.2f);
  EXPECT_TRUE(Game().IsPlaying);
  EXPECT_TRUE(fan->IsApplauding()) << "1.5 s after the end of the podium";
  hw.StepSeconds(0.3f);
  EXPECT_FALSE(Game().IsPlaying);
  EXPECT_EQ(Count("OnLevelComplete"), 1);

  LoseIt();
  TapToStart();
  // The same object serves the next level too, so its first contact there has to count again.
  end->OnInteracted(Sensor());
  hw.Tap({10, 10});
  EXPECT_FALSE(Game().IsPlaying) << "a tap completes at once";
  // Steps past the walk that the tap cut short. The count goes from 1 to 2 and no further, so the
  // pending walk does not complete the level a second time.
  hw.StepSeconds(end->WalkDelay + 0.5f);
  EXPECT_EQ(Count("OnLevelComplete"), 2);
  EXPECT_FALSE(end->IsActive());
}

// Plain interpolation breaks on infinity: a start plus infinity times 0 is NaN at the first
// moment, and so is infinity minus infinity when both ends are infinite. The first tween covers a
// finite start, the second an infinite one. In both, y has to be infinite throughout while x moves
// normally.
TEST(FinishBounds, ATweenThroughInfinityNeverReadsNaN) {
  RunwayScene s;
  CharacterController* body = s.Spawn();
  body->Bounds.Size = {2, 2};
  GameStateWinSwitcher::TweenBoundsSize(*body, {1, engine::Mathf::Infinity}, 1.0f);
  // Checked after every frame, because a NaN in the middle of the tween would be gone from a check
  // of the final size alone.
  for (int i = 0; i < 60; ++i) {
    s.hw.Step();
    EXPECT_FALSE(std::isnan(body->Bounds.Size.x) || std::isnan(body->Bounds.Size.y));
    EXPECT_TRUE(std::isinf(body->Bounds.Size.y));
  }
  EXPECT_FLOAT_EQ(body->Bounds.Size.x, 1);
  GameStateWinSwitcher::TweenBoundsSize(*body, {3, engine::Mathf::Infinity}, 0.5f);
  s.hw.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(body->Bounds.Size.x, 3);
  EXPECT_TRUE(std::isinf(body->Bounds.Size.y));
}

// The runway character climbs the podium on her stack: three heels take her up three steps.
TEST(PodiumRun, TheStackClimbsThePodiumAndTheFirstStepTooHighCompletesTheLevel) {
  RunwayScene s;
  RegisterFinishContent();
  engine::GameObject::Create("FinishManager")->AddComponent<FinishManager>();
  s.Spawn();
  // Three heels pay for three steps, so the fourth ends the run as a win at x3.
  s.Heels()->AddHeight(3);
  s.Place(FinishPaths::kFinishLine, 4);
  s.Place(FinishPaths::kPodium, 8);
  int completed = 0;
  float height = 0;  // read at the completion: the chain then builds the next level with a new character
  VurnGameManager::OnLevelComplete.Add([&] {
    ++completed;
    height = s.Position().y;
  });
  s.hw.Step();
  s.StartLevel();
  const bool ended = s.hw.StepUntil([&] { return !s.game->IsPlaying; }, 1500);
  ASSERT_TRUE(ended);
  EXPECT_EQ(completed, 1);
  s.hw.ExpectLog(LogLevel::Info, "Finish x3");
  EXPECT_NEAR(height, 3.5f, 0.1f) << "three steps up";
  s.hw.ExpectLog(LogLevel::Info, "Switched to Finish");
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

// Two heels more than there are steps, so the stack never runs out on the podium. The run then
// ends through the podium's end, with a walk before the completion.
TEST(PodiumRun, AStackThatClimbsEveryStepWalksToTheEndAndCompletesAtTheTopMultiplier) {
  RunwayScene s;
  RegisterFinishContent();
  engine::GameObject::Create("FinishManager")->AddComponent<FinishManager>();
  int finished = 0;
  BonusFinisher::BonusFinished.Add([&] { ++finished; });
  s.Spawn();
  s.Heels()->AddHeight(FinishPaths::kSteps + 2);
  s.Place(FinishPaths::kFinishLine, 4);
  s.Place(FinishPaths::kPodium, 8);
  s.hw.Step();
  s.StartLevel();
  // Stops on the frame the finish is announced, while the walk is still under way, so that the
  // state and the running level can be checked before the completion.
  ASSERT_TRUE(s.hw.StepUntil([&] { return finished == 1; }, 2000));
  EXPECT_TRUE(s.game->IsPlaying) << "the victory walk first";
  EXPECT_EQ(s.States()->GetState(), CharacterStateController::States::WinWalk);
  ASSERT_TRUE(s.hw.StepUntil([&] { return !s.game->IsPlaying; }, 400));
  s.hw.ExpectLog(LogLevel::Info, "Finish x10");
}

}  // namespace
}  // namespace pruxa::test
