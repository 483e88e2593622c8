// The endless run in a real window under a private X server: the league hall, the runway laid ahead and her on
// it a few seconds after the first tap. The picture is saved to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/Application.h"
#include "engine/platform/DebugConsole.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/endless/ScoreCheckPoint.h"
#include "game/modes/league/InGameLeaderboardUIController.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/ui/base/UiLocator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/RegisterConsoleActions.h"
#include "tests/engine/window/ScreenCapture.h"

namespace pruxa::test {
namespace {

class EndlessScreenshot : public engine::test::XvfbWindowTest {
 protected:
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
};

TEST_F(EndlessScreenshot, TheRunUnderWay) {
  const std::string key = "fashion_league_enabled_v" + engine::Application::Version();
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(R"({"tag":"t","data":{"keys":[")" + key +
                                               R"("],"values":["true"]}})"));
  VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
  BuildGameWorld(hw.world());
  hw.Step();
  RegisterConsoleActions::Instance->Init();
  ASSERT_TRUE(engine::DebugConsole::Invoke("Start Endless Run"));
  hw.Step();
  hw.Tap({540, 900});
  hw.StepSeconds(4);
  ASSERT_TRUE(GameManager::Instance->IsEndlessMode());
  ASSERT_TRUE(EndlessManager::Instance->IsGameStarted());
  engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), "endless-run");
  ASSERT_GT(shot.w, 0);
  std::set<uint32_t> colours;
  for (const engine::Color32& c : shot.pixels) colours.insert((c.r << 16) | (c.g << 8) | c.b);
  EXPECT_GT(colours.size(), 20u) << "a drawn scene, not a blank window";
}

// The board at the right edge beside the run and a rival's marker ahead with her name and score over the runway.
TEST_F(EndlessScreenshot, TheBoardBesideTheRunAndARivalMarkerAhead) {
  const std::string key = "fashion_league_enabled_v" + engine::Application::Version();
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(R"({"tag":"t","data":{"keys":[")" + key +
                                               R"("],"values":["true"]}})"));
  VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
  BuildGameWorld(hw.world());
  hw.Step();
  RegisterConsoleActions::Instance->Init();
  ASSERT_TRUE(engine::DebugConsole::Invoke("Start Endless Run"));
  hw.Step();
  hw.Tap({540, 900});
  hw.StepSeconds(17);  // walked up to the leader's marker
  ASSERT_TRUE(EndlessManager::Instance->IsGameStarted());
  auto* board = UiLocator::GetUi<InGameLeaderboardUIController>();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->GetCanvas()->Enabled());
  // The nearest marker still ahead of her, and where its label's corners land on screen.
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  const float herZ = CharacterManager::Instance->CurrentCharacter()->Position().z;
  endless::ScoreCheckPoint* nearest = nullptr;
  for (endless::ScoreCheckPoint* point : GameManager::Instance->DefaultParent->gameObject()
                                             ->GetComponentsInChildren<endless::ScoreCheckPoint>())
    if (point->transform()->Position().z > herZ &&
        (!nearest || point->transform()->Position().z < nearest->transform()->Position().z))
      nearest = point;
  ASSERT_NE(nearest, nullptr) << "a rival's marker ahead";
  auto* label = nearest->gameObject()->GetComponentInChildren<engine::Canvas>();
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->Mode(), engine::RenderMode::WorldSpace);
  const std::array<engine::Vector3, 4> corners = static_cast<engine::RectTransform*>(label->transform())->GetWorldCorners();
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const engine::Vector3& c : corners) {
    const engine::Vector3 p = camera->WorldToScreenPoint(c);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), "endless-board-marker");
  ASSERT_GT(shot.w, 0);
  auto white = [](const engine::Color32& c) { return c.r > 220 && c.g > 220 && c.b > 220; };
  ASSERT_GT(x1 - x0, 60) << "near enough to read: " << nearest->transform()->Position().z - herZ << " ahead";
  ASSERT_GT(x1, 0);
  ASSERT_LT(x0, 1080);
  EXPECT_GT(shot.Count(std::max(x0, 0.0f), std::max(y0, 0.0f), std::min(x1, 1080.0f), std::min(y1, 1920.0f), white), 10)
      << "the rival's name and score in white over her marker";
  // The board's lines at the right edge: the leader's line is 353 wide, 30 under the board's top.
  EXPECT_GT(shot.Count(1080 - 340, 1920 - 300 - 140, 1080, 1920 - 300 - 30, white), 2000) << "the lines' white plates";
}

}  // namespace
}  // namespace pruxa::test
