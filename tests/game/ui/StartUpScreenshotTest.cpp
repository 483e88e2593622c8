// The program's start in a real window under a private X server: the splash while the game scene loads, then
// the game scene after the hand-over with its top bar drawn.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "game/content/SplashContent.h"
#include "game/core/GameManager.h"
#include "tests/engine/window/ScreenCapture.h"

namespace pruxa::test {
namespace {

bool Pink(const engine::Color32& c) { return c.r > 200 && c.g < 110 && c.b > 100 && c.b < 180; }
bool Light(const engine::Color32& c) { return c.r > 200 && c.g > 200 && c.b > 200; }

using StartUpScreenshot = engine::test::XvfbWindowTest;

TEST_F(StartUpScreenshot, TheSplashThenTheTopBarAfterTheHandOver) {
  StartGame(hw.world());
  ASSERT_TRUE(hw.StepUntil([] { return engine::SceneManager::GetActiveScene().Name() == "Splash"; }, 60));
  const engine::test::Capture splash = engine::test::CaptureView(*window, hw.world(), "startup-splash");
  ASSERT_GT(splash.w, 0);
  // The title plate (pink, 760x260 centred 300 above the middle) with its white lettering.
  EXPECT_GT(splash.Count(400, 1160, 680, 1340, Pink), 1000) << "no title plate on the splash";
  EXPECT_GT(splash.Count(200, 1130, 880, 1370, Light), 200) << "no lettering on the title plate";

  ASSERT_TRUE(hw.StepUntil([] { return GameManager::Instance.Get() != nullptr; }, 120));
  hw.Step(30);
  const engine::test::Capture game = engine::test::CaptureView(*window, hw.world(), "startup-game");
  // Between levels the top bar shows its settings button at the left and the totals' digits at the right.
  EXPECT_GT(game.Count(30, 1800, 160, 1890, Light), 1000) << "no settings button: the top bar was not drawn";
  EXPECT_GT(game.Count(600, 1800, 1080, 1920, Light), 10) << "no counter text in the bar";
}

}  // namespace
}  // namespace pruxa::test
