// The top bar over level 1 in a real window under a private X server, in Chinese and in English: each picture is
// saved and the level box must hold drawn text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Localization.h"
#include "engine/window/TtfFonts.h"
#include "engine/window/UiPainter.h"
#include "engine/window/Window.h"
#include "game/content/GameScene.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

struct Shot : engine::test::Capture {
  // Light pixels in a rect of the 1080x1920 logical screen (y up).
  int LightPixels(float x0, float y0, float x1, float y1) const {
    int n = 0;
    for (int py = static_cast<int>(y0 * h / 1920); py < static_cast<int>(y1 * h / 1920); ++py)
      for (int px = static_cast<int>(x0 * w / 1080); px < static_cast<int>(x1 * w / 1080); ++px) {
        const engine::Color32& c = pixels[static_cast<size_t>(py) * w + px];
        n += c.r > 200 && c.g > 200 && c.b > 200;
      }
    return n;
  }
};

Shot Take(engine::Window& window, engine::World& world, const std::string& name) {
  return Shot{engine::test::CaptureView(window, world, name)};
}

using TopBarScreenshot = engine::test::XvfbWindowTest;

TEST_F(TopBarScreenshot, LevelOneInChineseAndEnglish) {

  BuildGameWorld(hw.world());
  hw.Step();
  TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>();
  ASSERT_NE(bar, nullptr);
  bar->SetLevelTextActivity(true);

  engine::Localization::SetCurrentLanguage("Chinese");
  bar->SetLevelText();
  hw.Step(2);
  EXPECT_EQ(bar->LevelText->text(), "第1关");
  Shot chinese = Take(*window, hw.world(), "topbar-level1-zh");

  engine::Localization::SetCurrentLanguage("English");
  bar->StartUpdateLevelTextSize(0);
  hw.Step(2);
  EXPECT_EQ(bar->LevelText->text(), "LEVEL 1");
  Shot english = Take(*window, hw.world(), "topbar-level1-en");

  ASSERT_GT(chinese.w, 0);
  ASSERT_EQ(chinese.w, english.w);
  // The level box (pink, centred 180 below the top) shows white letters; the counters' zeros sit at the right.
  const float box[] = {340, 1655, 740, 1735};
  const int zh = chinese.LightPixels(box[0], box[1], box[2], box[3]);
  const int en = english.LightPixels(box[0], box[1], box[2], box[3]);
  EXPECT_GT(zh, 30) << "no text drawn in the level box (Chinese)";
  EXPECT_GT(en, 30) << "no text drawn in the level box (English)";
  EXPECT_NE(zh, en) << "both languages drew the same picture";
  EXPECT_GT(english.LightPixels(600, 1800, 1080, 1920), 10) << "no counter text in the bar";
}

}  // namespace
}  // namespace pruxa::test
