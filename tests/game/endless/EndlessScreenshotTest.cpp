// The endless run in a real window under a private X server: the league hall, the runway laid ahead and her on
// it a few seconds after the first tap. The picture is saved to look at.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Application.h"
#include "engine/platform/DebugConsole.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/EndlessManager.h"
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

}  // namespace
}  // namespace pruxa::test
