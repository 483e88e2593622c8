// A whole endless run played on the assembled game scene: started from the debug console, steered by the level
// bot along the runway as it is laid, through the gate, then failed.
#include <gtest/gtest.h>

#include "game/core/LevelStarter.h"
#include "game/core/MapManager.h"
#include "game/core/TransformSerializable.h"
#include "game/core/VurnGameManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/league/FashionLeagueUiController.h"
#include "tests/game/endless/EndlessFixture.h"
#include "tests/support/game/LevelBot.h"

namespace pruxa::test {
namespace {

// What the stream has laid now, as a level record in world space.
SerializedLevel LaidRunway() {
  SerializedLevel level;
  level.lName = "EndlessMap";
  EndlessManager* run = EndlessManager::Instance.Get();
  if (!run || !run->EndlessMap()) return level;
  for (const endless::EndlessSegment& slot : run->EndlessMap()->Slots())
    for (const endless::PooledObject& object : slot.Objects()) {
      if (!object.Object()) continue;
      ObjectSerializable record = object.Data();
      record.Transform = TransformSerializable(*object.Object()->transform());
      level.Objects.push_back(record);
    }
  return level;
}

TEST_F(EndlessTest, ARunSteeredThroughTheGateAndFailedScoresOnceAndTheNextLevelBuilds) {
  Boot();
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  const int leagueBefore = league->GetScore();
  EndlessManager& run = StartRun();
  int frozen = -1, failures = 0;
  auto ended = GameManager::OnLevelEnded.Add([&] { frozen = run.CalculatedScore(); });
  auto failed = VurnGameManager::OnLevelFail.Add([&] { ++failures; });

  LevelBot bot(hw);
  const LevelRun played = bot.PlayChanging(LaidRunway, 60 * 120);
  ASSERT_TRUE(Map().MapRoot()) << played.Describe();
  auto gates = Map().MapRoot()->gameObject()->GetComponentsInChildren<endless::EndlessRunCheckpoint>();
  ASSERT_EQ(gates.size(), 1u) << played.Describe();
  EXPECT_TRUE(gates[0]->IsOpen()) << "she walked through the gate: " << played.Describe();
  EXPECT_GT(Character().ForwardSpeed, 6.0f * 1.5f) << "sped up past the gate";
  // Insane takes more heels than it gives: played on, the run ends.
  if (!played.failed) bot.PlayChanging(LaidRunway, 60 * 180);
  ASSERT_EQ(failures, 1) << played.Describe() << " at " << Character().Position().x << "," << Character().Position().y
                         << "," << Character().Position().z << " state "
                         << static_cast<int>(Character().GetComponent<CharacterStateController>()->GetState())
                         << " started " << GameManager::Instance->IsLevelStarted();
  ASSERT_GT(frozen, 0);
  EXPECT_EQ(run.CalculatedScore(), frozen);

  hw.StepSeconds(3);  // the fail chain's pause, then the league and the reset
  EXPECT_EQ(league->GetScore(), leagueBefore + frozen) << "the run's score reached the league once";
  // The league screen shows the run's result; leaving it builds the next normal level.
  auto* screen = UiLocator::GetUi<FashionLeagueUiController>();
  ASSERT_TRUE(screen && screen->IsShown());
  screen->BackButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(run.IsInitialized());
  EXPECT_FALSE(Map().IsActive());
  EXPECT_EQ(Map().MapRoot(), nullptr);
  EXPECT_FALSE(GameManager::Instance->IsEndlessMode());
  ASSERT_NE(MapManager::Instance->CurrentMap(), nullptr);
  EXPECT_EQ(MapManager::Instance->CurrentMap()->gameObject()->Name(), MapManager::Instance->GetLevelName());
  EXPECT_NE(MapManager::Instance->GetLevelName(), "EndlessMap");
  EXPECT_TRUE(LevelStarter::IsCheckingInput()) << "the next normal level waits for its tap";
  GameManager::OnLevelEnded.Remove(ended);
  VurnGameManager::OnLevelFail.Remove(failed);
}

}  // namespace
}  // namespace pruxa::test
