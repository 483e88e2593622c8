// The win and fail screens over level 1 in a real window under a private X server, checked by regions.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/window/TtfFonts.h"
#include "engine/window/UiPainter.h"
#include "engine/window/Window.h"
#include "game/content/GameScene.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/WinUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

struct Region {
  float x0, y0, x1, y1;  // in the 1080x1920 logical screen, y up
};

struct Shot : engine::test::Capture {

  template <class Fn>
  void Each(Region r, Fn fn) const {
    for (int py = static_cast<int>(r.y0 * h / 1920); py < static_cast<int>(r.y1 * h / 1920); ++py)
      for (int px = static_cast<int>(r.x0 * w / 1080); px < static_cast<int>(r.x1 * w / 1080); ++px)
        fn(static_cast<size_t>(py) * w + px);
  }
  int Differing(const Shot& o, Region r) const {
    int n = 0;
    Each(r, [&](size_t i) {
      const auto &a = pixels[i], &b = o.pixels[i];
      n += a.r != b.r || a.g != b.g || a.b != b.b;
    });
    return n;
  }
  size_t Colours(Region r) const {
    std::set<uint32_t> seen;
    Each(r, [&](size_t i) {
      const auto& c = pixels[i];
      seen.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    });
    return seen.size();
  }
};

Shot Take(engine::Window& window, engine::World& world, const std::string& name) {
  return Shot{engine::test::CaptureView(window, world, name)};
}

using ScreensScreenshot = engine::test::XvfbWindowTest;

TEST_F(ScreensScreenshot, MenuWinAndFailScreensDrawTheirPanelsAndTexts) {

  BuildGameWorld(hw.world());
  hw.Step();
  auto* win = UiLocator::GetUi<WinUiController>();
  auto* fail = UiLocator::GetUi<FailUiController>();
  ASSERT_NE(win, nullptr);
  ASSERT_NE(fail, nullptr);
  hw.StepSeconds(0.3f);
  const Shot menu = Take(*window, hw.world(), "level1-menu");
  IntroManager::Instance->Hide(false);
  hw.StepSeconds(0.3f);
  const Shot base = Take(*window, hw.world(), "level1-no-screen");

  win->ShowWithoutProgression(10, nullptr);
  hw.StepSeconds(0.5f);
  win->MiniGame->IndicatorPause();
  win->MiniGame->SetAngle(0);
  hw.Step(2);
  const Shot winShot = Take(*window, hw.world(), "win-screen");
  win->HideInstant();

  fail->Show([] {});
  hw.StepSeconds(0.5f);
  const Shot failShot = Take(*window, hw.world(), "fail-screen");

  ASSERT_GT(base.w, 0);
  ASSERT_EQ(base.w, winShot.w);
  // The menu: the hint band 10% up from the bottom, the models and packs buttons in the right column.
  const Region hint{160, 70, 920, 310}, models{860, 1350, 1040, 1540}, packs{860, 1130, 1040, 1320};
  EXPECT_GT(menu.Differing(base, hint), 10000) << "no hint band";
  EXPECT_GT(menu.Colours(hint), 2u) << "no hint text";
  EXPECT_GT(menu.Differing(base, models), 5000) << "no models button";
  EXPECT_GT(menu.Colours(packs), 2u) << "no packs button";
  // Win panel 940x1300 at the centre; its title 555 above the centre, the dial's slots on an arc above it.
  const Region winPanel{120, 360, 960, 1560}, winTitle{160, 1450, 920, 1580}, dial{200, 1010, 880, 1260};
  const Region claim{200, 425, 880, 595};
  EXPECT_GT(winShot.Differing(base, winPanel), 10000) << "no win panel drawn";
  EXPECT_GT(winShot.Colours(winTitle), 1u) << "no title text";
  EXPECT_GT(winShot.Colours(dial), 2u) << "no slot values";
  EXPECT_GT(winShot.Colours(claim), 1u) << "no claim text";
  // Fail panel 900x900 at the centre; its title 300 above, try again at the centre.
  const Region failPanel{140, 520, 940, 1400}, failTitle{160, 1180, 920, 1340}, retry{230, 880, 850, 1040};
  EXPECT_GT(failShot.Differing(base, failPanel), 10000) << "no fail panel drawn";
  EXPECT_GT(failShot.Colours(failTitle), 1u) << "no title text";
  EXPECT_GT(failShot.Colours(retry), 1u) << "no button text";
}

}  // namespace
}  // namespace pruxa::test
