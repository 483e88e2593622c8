// The drawn sprites where the screens show them, in a real window under a private X server, in Chinese and in
// English: each region must hold its icon's own colours, not a flat square.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/SpriteAtlas.h"
#include "engine/text/Localization.h"
#include "engine/ui/PointerEventData.h"
#include "game/content/GameScene.h"
#include "game/content/SpriteContent.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/levelend/WinUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/offers/CollectableOfferUiController.h"
#include "tests/engine/window/ScreenCapture.h"

namespace pruxa::test {
namespace {

using engine::Color32;

struct Region {
  float x0, y0, x1, y1;  // in the 1080x1920 logical screen, y up
};

// Pixels of a region near `target` (each channel within `tolerance`).
int Near(const engine::test::Capture& shot, Region r, Color32 target, int tolerance = 40) {
  return shot.Count(r.x0, r.y0, r.x1, r.y1, [&](const Color32& c) {
    return std::abs(c.r - target.r) <= tolerance && std::abs(c.g - target.g) <= tolerance &&
           std::abs(c.b - target.b) <= tolerance;
  });
}

// The area of a region in window pixels.
int Area(const engine::test::Capture& shot, Region r) {
  return shot.Count(r.x0, r.y0, r.x1, r.y1, [](const Color32&) { return true; });
}

const Color32 kGemCyan(0x38, 0xD3, 0xF2, 255), kWhite(255, 255, 255, 255), kKeyGold(0xFF, 0xC8, 0x3D, 255);
const Color32 kChestWood(0xB5, 0x65, 0x2B, 255), kAdOrange(0xFF, 0x8A, 0x1F, 255), kButtonGreen(0x38, 0xBF, 0x6B, 255);
const Color32 kPlaceholderPink(255, 0, 255, 255);

using SpriteScreensScreenshot = engine::test::XvfbWindowTest;

TEST_F(SpriteScreensScreenshot, TopBarChestRoomWinAndOfferShowTheirIconsInBothLanguages) {
  BuildGameWorld(hw.world());
  hw.Step();
  ASSERT_GT(engine::SpriteAtlas::PixelScale(), 0) << "the window sets the scale sprites are drawn at";
  IntroManager::Instance->Hide(false);
  auto* room = UiLocator::GetUi<ChestUnlockController>();
  auto* win = UiLocator::GetUi<WinUiController>();
  auto* offer = UiLocator::GetUi<CollectableOfferUiController>();
  ASSERT_TRUE(room && win && offer);

  struct Screen {
    const char* name;
    std::function<void()> show, hide;
    std::function<void(const engine::test::Capture&, const std::string&)> check;
  };
  const Screen screens[] = {
      {"topbar", [] {}, [] {},
       [](const engine::test::Capture& s, const std::string& why) {
         // The settings gear at the upper left, the gem of the gem counter at the right end of the bar.
         const Region gear{34, 1805, 114, 1885}, gem{995, 1815, 1052, 1870};
         EXPECT_GT(Near(s, gear, kWhite, 30), Area(s, gear) / 4) << why << ": no white gear";
         EXPECT_GT(Near(s, gem, kGemCyan), Area(s, gem) / 8) << why << ": no cyan gem";
       }},
      {"chest-room",
       [&] {
         room->Show(nullptr, -1, ItemId::EMPTY, nullptr, nullptr, nullptr);
         hw.StepSeconds(0.5f);
       },
       [&] { room->HideInstant(); },
       [](const engine::test::Capture& s, const std::string& why) {
         // Three gold keys at 335 above the centre; the closed chests of the grid's first row.
         const Region keys{330, 1250, 750, 1340}, chest{440, 1010, 640, 1170};
         EXPECT_GT(Near(s, keys, kKeyGold), Area(s, keys) / 20) << why << ": no gold keys";
         EXPECT_GT(Near(s, chest, kChestWood), Area(s, chest) / 10) << why << ": no wooden chest";
       }},
      {"win",
       [&] {
         win->ShowWithoutProgression(10, nullptr);
         hw.StepSeconds(0.5f);
       },
       [&] { win->HideInstant(); },
       [](const engine::test::Capture& s, const std::string& why) {
         // The claim button 450 under the centre plays an ad: its badge sits at its left end.
         const Region badge{225, 462, 320, 558}, button{400, 460, 880, 560};
         EXPECT_GT(Near(s, badge, kAdOrange), Area(s, badge) / 8) << why << ": no ad badge on the claim button";
         EXPECT_GT(Near(s, button, kButtonGreen), Area(s, button) / 3) << why << ": no green claim button";
       }},
      {"heel-offer",
       [&] {
         offer->Show(ItemId::LizWitchShoe, [] {}, false);
         hw.StepSeconds(0.8f);
       },
       [&] { offer->HideInstant(); },
       [](const engine::test::Capture& s, const std::string& why) {
         // The offered heel's picture in the free middle, in the heel's own colour.
         const Region picture{340, 920, 740, 1300};
         EXPECT_GT(Near(s, picture, Color32(ItemColor(ItemId::LizWitchShoe)), 30), Area(s, picture) / 20)
             << why << ": the picture is not in the item's colour";
       }},
  };
  for (const Screen& screen : screens) {
    screen.show();
    for (const char* language : {"Chinese", "English"}) {
      engine::Localization::SetCurrentLanguage(language);
      hw.Step(3);
      const std::string name = std::string(screen.name) + "-" + language;
      const auto shot = engine::test::CaptureView(*window, hw.world(), "sprites-" + name);
      ASSERT_GT(shot.w, 0);
      screen.check(shot, name);
      const Region whole{0, 0, 1080, 1920};
      EXPECT_EQ(Near(shot, whole, kPlaceholderPink, 4), 0) << name << ": a sprite shows the missing-file placeholder";
    }
    screen.hide();
    hw.Step(2);
  }
}

}  // namespace
}  // namespace pruxa::test
