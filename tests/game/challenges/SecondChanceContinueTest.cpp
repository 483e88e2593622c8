// A challenge on the assembled game: she passes the checkpoint gate, fails, the player takes the second chance,
// and she stands at the gate with the level and the camera on her, and plays on.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/gameplay/CharacterManager.h"
#include "game/ui/SecondChanceUiController.h"
#include "game/ui/UiLocator.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/game/challenges/ChallengeFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::Vector3;

class SecondChanceContinue : public ::testing::Test {
 protected:
  engine::GameObject* Her() { return CharacterManager::Instance ? CharacterManager::Instance->Character() : nullptr; }
  // Her body and her head on the screen, in front of the camera.
  static bool InView(Vector3 world) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const Vector3 s = camera->WorldToScreenPoint(world);
    return s.z > 0 && s.x > 0 && s.x < 1080 && s.y > 0 && s.y < 1920;
  }
  bool SheIsInView() {
    engine::GameObject* her = Her();
    if (!her) return false;
    const Vector3 p = her->transform()->Position();
    return InView(p) && InView(p + Vector3(0, 1.5f, 0));
  }
  void TapToStart() {
    hw.Tap({540, 700});
    hw.Step();
  }

  engine::test::HeadlessWorld hw;
};

TEST_F(SecondChanceContinue, SheRestartsAtTheGateInViewAndPlaysOn) {
  StoreVersionedRemote({{RemoteKey::CHALLENGE_ENABLED, "true"}});
  BuildGameWorld(hw.world());
  hw.Step();
  AdHarness ads(hw);
  GameManager& game = *GameManager::Instance;
  ChallengeManager& challenges = *ChallengeManager::Instance;
  ASSERT_FALSE(challenges.GetChallengeProgressList().empty()) << "the shipped challenges";
  game.InitializeLevel(challenges.GetChallengeProgressList()[0].get(), false, false);  // the offer's accept
  hw.Step();
  TapToStart();
  ASSERT_TRUE(game.IsPlaying);
  ASSERT_TRUE(hw.StepUntil([&] { return challenges.CurrentCheckpoint.z > 0; }, 60 * 30)) << "she reaches the gate";
  const Vector3 gate = challenges.CurrentCheckpoint;
  hw.StepSeconds(0.5f);
  game.FailLevel();
  auto* screen = UiLocator::GetUi<SecondChanceUiController>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(hw.StepUntil([&] { return screen->IsShown(); }, 240));
  hw.StepSeconds(1);

  ads.NextRewarded(AdOutcome::Finished);
  screen->ContinueButton->onClick.Raise();
  hw.Step(2);
  EXPECT_FALSE(screen->IsShown());
  ASSERT_NE(Her(), nullptr);
  ASSERT_NE(MapManager::Instance->CurrentMap(), nullptr) << "the level is there";
  EXPECT_EQ(MapManager::Instance->CurrentMap()->gameObject()->Name(), challenges.GetChallengeProgressList()[0]->LevelData.lName);
  hw.StepSeconds(2);  // the camera settles while she waits for the tap
  const Vector3 waiting = Her()->transform()->Position();
  EXPECT_NEAR(waiting.z, gate.z, 0.5f) << "at the gate";
  EXPECT_NEAR(waiting.x, gate.x, 0.5f);
  EXPECT_GT(waiting.y, gate.y) << "standing on the runway, not fallen through";
  EXPECT_LT(waiting.y, gate.y + 1.0f);
  EXPECT_TRUE(SheIsInView());
  EXPECT_FALSE(game.IsPlaying);

  TapToStart();
  EXPECT_TRUE(game.IsPlaying);
  hw.StepSeconds(3);
  const Vector3 on = Her()->transform()->Position();
  EXPECT_GT(on.z, waiting.z + 3) << "she walks on";
  EXPECT_NEAR(on.y, waiting.y, 0.6f);
  EXPECT_TRUE(SheIsInView());
  EXPECT_TRUE(game.IsPlaying);
}

}  // namespace
}  // namespace pruxa::test
