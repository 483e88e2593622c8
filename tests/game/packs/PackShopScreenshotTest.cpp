// The pack shop opened from the main menu of the assembled game scene, in Chinese: the featured pack over its
// showcase stage at the top, then the model skins; scrolled on, the model pack rows with their watch buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Localization.h"
#include "game/content/GameScene.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IAPShopUiController.h"
#include "game/ui/menu/IntroUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"

namespace pruxa::test {
namespace {

class PackShopScreenshot : public engine::test::XvfbWindowTest {};

// The watch buttons' green and the featured plate's deep violet.
bool Green(const engine::Color32& c) { return c.g > 150 && c.r < 120 && c.b < 140; }
bool Violet(const engine::Color32& c) { return c.r < 90 && c.g < 40 && c.b > 50 && c.b < 120; }

TEST_F(PackShopScreenshot, PackShopInChinese) {
  BuildGameWorld(hw.world());
  hw.Step();
  engine::Localization::SetCurrentLanguage("Chinese");
  IntroUiController* intro = UiLocator::GetUi<IntroUiController>();
  ASSERT_TRUE(intro && intro->IapShopButton);
  intro->IapShopButton->onClick.Raise();
  hw.StepSeconds(1.0f);
  IAPShopUiController* shop = UiLocator::GetUi<IAPShopUiController>();
  ASSERT_TRUE(shop && shop->IsShown());
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Chinese");
  const engine::test::Capture top = engine::test::CaptureView(*window, hw.world(), "pack-shop-zh");
  ASSERT_GT(top.w, 0);
  // The featured plate near the top (y up: 900..1200) with its green watch button.
  EXPECT_GT(top.Count(40, 900, 1040, 1200, Violet), 20000) << "no featured plate";
  EXPECT_GT(top.Count(40, 900, 1040, 1200, Green), 3000) << "no watch button on the featured pack";
  engine::RecyclingList& list = *shop->ShopScroller->Scroller;
  list.SetScrollPosition(list.ScrollSize());
  hw.Step(2);
  const engine::test::Capture rows = engine::test::CaptureView(*window, hw.world(), "pack-shop-zh-models");
  EXPECT_GT(rows.Count(40, 0, 1040, 1700, Green), 12000) << "no watch buttons on the model pack rows";
}

}  // namespace
}  // namespace pruxa::test
