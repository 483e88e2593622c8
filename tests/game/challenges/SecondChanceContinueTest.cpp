// A challenge on the assembled game: she passes the checkpoint gate, fails, the player takes the second chance,
// and she stands at the gate with the level and the camera on her, and plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/ui/levelend/SecondChanceUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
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
    return s.z > 0 && s.x > 0 && s.x < 1080 && s.y > 0 && s.y < 1728;
  }
  // Her feet on the stack and the top of her head, in view and below the top bar.
  bool SheIsInView() {
    engine::GameObject* her = Her();
    if (!her) return false;
    engine::Transform* model = her->transform()->Find("Model");
    const Vector3 head = model->Find("Spine/HairRoot/HairHolder")->Position() + Vector3(0, 0.2f, 0);
    return InView(model->Position()) && InView(head);
  }
  void TapToStart() {
    hw.Tap({540, 700});
    hw.Step();
  }

  engine::test::HeadlessWorld hw;
};

TEST_F(SecondChanceContinue, SheRestartsAtTheGateInViewAndPlaysOn) {
  engine::test::Xvfb x;
  std::string why;
  std::unique_ptr<engine::Window> window = x.Ready() ? engine::test::OpenPaintedWindow(&why) : nullptr;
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
  // The heel at z 12 taken, she is steered left of the wall behind it, and walks through the gate.
  ASSERT_TRUE(hw.StepUntil([&] { return Her()->transform()->Position().z > 12.3f; }, 60 * 10));
  hw.Drag({540, 900}, {465, 900}, 6);
  ASSERT_TRUE(hw.StepUntil([&] { return challenges.CurrentCheckpoint.z > 0; }, 60 * 10))
      << "she reaches the gate at z " << Her()->transform()->Position().z;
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
  EXPECT_NEAR(waiting.y, 0.5f, 0.05f) << "standing on the runway as at a level start, not sunk into it";
  EXPECT_TRUE(SheIsInView());
  EXPECT_FALSE(game.IsPlaying);
  if (window) {
    // The picture: the runway under and ahead of her, not the sky; her body drawn where she stands.
    const engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), "second-chance-continue");
    ASSERT_GT(shot.w, 0);
    engine::Camera* camera = engine::Camera::Main();
    auto pixel = [&](Vector3 world) {
      const Vector3 s = camera->WorldToScreenPoint(world);
      const int px = std::clamp(int(s.x * shot.w / 1080), 0, shot.w - 1), py = std::clamp(int(s.y * shot.h / 1920), 0, shot.h - 1);
      return shot.pixels[size_t(py) * shot.w + px];
    };
    auto differ = [](engine::Color32 a, engine::Color32 b) {
      return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    const engine::Color32 skyTop = shot.pixels[size_t(shot.h - 120) * shot.w + shot.w / 2];
    for (float ahead : {1.5f, 4.0f, 8.0f})
      EXPECT_GT(differ(pixel(waiting + Vector3(-1.2f, -0.5f, ahead)), skyTop), 24) << "runway " << ahead << " ahead";
    for (const char* part : {"Model/Spine/Body", "Model/Spine/HairRoot/HairHolder"})  // on top of the stack the gate gave
      EXPECT_GT(differ(pixel(Her()->transform()->Find(part)->Position()), pixel(waiting + Vector3(-1.2f, -0.5f, 0))),
                24)
          << part << " stands out from the runway";
  }

  TapToStart();
  EXPECT_TRUE(game.IsPlaying);
  hw.StepSeconds(1.5f);  // over the hurdle at z 25 on the heels the gate gave her
  const Vector3 on = Her()->transform()->Position();
  EXPECT_GT(on.z, waiting.z + 5) << "she walks on";
  EXPECT_GT(on.y, 0.4f) << "on the runway or the hurdle";
  EXPECT_TRUE(SheIsInView());
  EXPECT_TRUE(game.IsPlaying);
  if (!window) GTEST_SKIP() << why;
}

}  // namespace
}  // namespace pruxa::test
