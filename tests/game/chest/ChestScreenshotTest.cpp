// The chest room over level 1 in a real window under a private X server, checked by regions.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/PointerEventData.h"
#include "engine/window/UiPainter.h"
#include "engine/window/Window.h"
#include "game/content/GameScene.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/base/UiLocator.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

struct Region {
  float x0, y0, x1, y1;  // in the 1080x1920 logical screen, y up
};

size_t Colours(const engine::test::Capture& shot, Region r) {
  std::set<uint32_t> seen;
  for (int py = static_cast<int>(r.y0 * shot.h / 1920); py < static_cast<int>(r.y1 * shot.h / 1920); ++py)
    for (int px = static_cast<int>(r.x0 * shot.w / 1080); px < static_cast<int>(r.x1 * shot.w / 1080); ++px) {
      const auto& c = shot.pixels[static_cast<size_t>(py) * shot.w + px];
      seen.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    }
  return seen.size();
}

using ChestScreenshot = engine::test::XvfbWindowTest;

TEST_F(ChestScreenshot, RoomShowsPrizeKeysChestsAndTheClaimButton) {

  BuildGameWorld(hw.world());
  hw.Step();
  IntroManager::Instance->Hide(false);
  auto* room = UiLocator::GetUi<ChestUnlockController>();
  ASSERT_NE(room, nullptr);
  room->Show(nullptr, -1, ItemId::EMPTY, nullptr, nullptr, nullptr);
  hw.StepSeconds(0.5f);
  engine::PointerEventData tap;
  for (int i : {0, 4, 8}) room->Chests()[i]->Button->OnPointerClick(tap);
  hw.StepSeconds(1.2f);
  const auto shot = engine::test::CaptureView(*window, hw.world(), "chest-room");
  ASSERT_GT(shot.w, 0);

  // The title 790 above the centre, the gem prize at 560, the keys at 335, the grid below, the claim button.
  const Region title{100, 1690, 980, 1810}, prize{400, 1380, 680, 1660}, keys{330, 1250, 750, 1340};
  const Region opened{70, 970, 350, 1210}, closed{400, 970, 680, 1210}, claim{200, 200, 880, 340};
  EXPECT_GT(Colours(shot, title), 2u) << "no title text";
  EXPECT_GT(Colours(shot, prize), 2u) << "no gem prize with its amount";
  EXPECT_GT(Colours(shot, keys), 1u) << "no key slots";
  EXPECT_GT(Colours(shot, opened), 2u) << "no opened chest with its amount";
  EXPECT_GT(Colours(shot, closed), 1u) << "no closed chest";
  EXPECT_GT(Colours(shot, claim), 1u) << "no claim button text";
}

}  // namespace
}  // namespace pruxa::test
