// The game in a real window under a private X server: the sparks and trails at her skates on the ice and the
// chest room's gems in flight, each kept as PNGs beside the same frame without them, and the heel and jewel offers
// standing on the runway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/gameplay/effects/IceSparkController.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/gameplay/pickups/InGameReward.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/KeyManager.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "game/ui/levelend/ChestGridPart.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/popups/ResourceAnimationController.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/game/ingame/InGameFixture.h"

namespace pruxa::test {
namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kScreenWidth = 1080, kScreenHeight = 1920;  // the logical screen the camera draws into

int Brightness(Color32 p) { return int(p.r) + p.g + p.b; }

class InGameScreenshot : public InGameTest {
 public:
  engine::test::Xvfb x;
  std::unique_ptr<engine::Window> window;
  std::string why;
};

TEST_F(InGameScreenshot, SparksAndTrailsShineAtHerSkatesOnTheIce) {
  if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
  window = engine::test::OpenPaintedWindow(&why);
  if (!window) GTEST_SKIP() << why;
  std::vector<Placed> parts = Runway(false);
  parts.push_back({2, 71, 0, 10, ""});
  Boot(parts);
  UiLocator::GetUi<TopBarUiController>()->gameObject()->SetActive(false);  // not part of the look under test
  auto* ice = InMap<IceSparkController>();
  ASSERT_NE(ice, nullptr);
  Start();
  ASSERT_TRUE(WalkTo(16));
  ASSERT_TRUE(ice->IsShowing());
  const engine::test::Capture on = engine::test::CaptureView(*window, hw.world(), "ice-sparks-on");

  // The same frame without the spark and the trails.
  ParticleSpawner* spark = ice->_currentSparkParticle.Get();
  ASSERT_TRUE(spark && spark->Effect());
  spark->Effect()->gameObject()->SetActive(false);
  for (int i = 0; i < 4; ++i) ice->TrailObject(i)->SetActive(false);
  const engine::test::Capture off = engine::test::CaptureView(*window, hw.world(), "ice-sparks-off");
  ASSERT_GT(on.w, 0);
  ASSERT_EQ(on.pixels.size(), off.pixels.size());

  // Around and behind her skates on the picture (towards its bottom), the effects light up a patch of pixels;
  // nothing changes elsewhere.
  const engine::Camera* camera = SimpleCameraController::Instance->Camera();
  const Vector3 feet = camera->WorldToScreenPoint(Character()->transform()->Position() - Vector3{0, 0.5f, 0});
  ASSERT_GT(feet.z, 0);
  const int fx = int(feet.x * on.w / kScreenWidth), fy = int(feet.y * on.h / kScreenHeight);
  int near = 0, brighter = 0, far = 0;
  for (int py = 0; py < on.h; ++py)
    for (int px = 0; px < on.w; ++px) {
      const size_t i = size_t(py) * on.w + px;
      const int d = std::abs(Brightness(on.pixels[i]) - Brightness(off.pixels[i]));
      if (d < 24) continue;
      if (std::abs(px - fx) <= on.w / 4 && py <= fy + on.h / 20) {
        ++near;
        brighter += Brightness(on.pixels[i]) > Brightness(off.pixels[i]);
      } else {
        ++far;
      }
    }
  EXPECT_GT(near, on.w * on.h / 2000) << "no sparks or trails around her skates at " << fx << "," << fy;
  EXPECT_GT(brighter, near * 3 / 4) << "the effects shine over the ice";
  EXPECT_LT(far, near / 4) << "effects away from her skates";
}

// The pedestals glow gold on the runway and each holds its item: the pair of shoes and the jewel on offer.
TEST_F(InGameScreenshot, TheHeelAndJewelOffersStandOnTheRunwayWithTheirItems) {
  if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
  window = engine::test::OpenPaintedWindow(&why);
  if (!window) GTEST_SKIP() << why;
  std::vector<Placed> parts = Runway();
  parts.push_back({3, 12, -1.0f, 5, ""});
  parts.push_back({3, 13, 1.0f, 5, ""});
  Boot(parts, 1,
       {{"in_game_rewarded_order", "-1"}, {"jewel_rewarded_order", "-1"}, {"item_collectable_offer_enable", "true"}});
  UiLocator::GetUi<TopBarUiController>()->gameObject()->SetActive(false);
  auto* shoes = InMap<InGameReward>(false);
  auto* jewel = InMap<InGameJewel>(false);
  ASSERT_TRUE(shoes && jewel);
  const engine::test::Capture f = engine::test::CaptureView(*window, hw.world(), "offer-pickups");
  ASSERT_GT(f.w, 0);
  const engine::Camera* camera = SimpleCameraController::Instance->Camera();
  auto at = [&](Vector3 world) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    const int px = std::clamp(int(s.x * f.w / kScreenWidth), 0, f.w - 1);
    const int py = std::clamp(int(s.y * f.h / kScreenHeight), 0, f.h - 1);
    return f.pixels[size_t(py) * f.w + px];
  };
  for (engine::Component* pickup : {static_cast<engine::Component*>(shoes), static_cast<engine::Component*>(jewel)}) {
    const Vector3 base = pickup->transform()->Position();
    const Color32 pedestal = at(base + Vector3{0, 0.06f, -0.45f});
    EXPECT_GT(int(pedestal.r) - int(pedestal.b), 60) << "a gold pedestal at " << base.x;
    // Inside the halo, the item stands out from the halo's own colour beside it.
    const Vector3 holder = camera->WorldToScreenPoint(base + Vector3{0, 1.0f, 0});
    const Color32 halo = at(base + Vector3{0.5f, 1.0f, 0});
    const int cx = int(holder.x * f.w / kScreenWidth), cy = int(holder.y * f.h / kScreenHeight), r = f.w / 30;
    int most = 0;
    for (int py = cy - r; py <= cy + r; ++py)
      for (int px = cx - r; px <= cx + r; ++px) {
        const Color32 p = f.pixels[size_t(std::clamp(py, 0, f.h - 1)) * f.w + std::clamp(px, 0, f.w - 1)];
        most = std::max({most, std::abs(int(p.r) - halo.r), std::abs(int(p.g) - halo.g), std::abs(int(p.b) - halo.b)});
      }
    EXPECT_GT(most, 60) << "no item drawn over the pedestal at " << base.x;
  }
}

// The gems of an opened chest fly over the room: with the burst hidden the same frame lacks a patch of pixels
// between the chest and the top bar's counter.
TEST_F(InGameScreenshot, AnOpenedChestsGemsFlyOverTheRoom) {
  if (!x.Ready()) GTEST_SKIP() << "no X server: " << x.Why();
  window = engine::test::OpenPaintedWindow(&why);
  if (!window) GTEST_SKIP() << why;
  Boot(Runway());
  VurnPrefAdapter::SetInt(KeyManager::KeyPrefName, 3);
  KeyManager::Instance->Awake();
  Game().StartLevel();
  Game().CompleteLevel(1);
  auto* room = UiLocator::GetUi<ChestUnlockController>();
  ASSERT_TRUE(room && room->IsShown());
  hw.StepSeconds(0.5f);
  engine::PointerEventData tap;
  room->Chests()[4]->Button->OnPointerClick(tap);
  hw.StepSeconds(0.9f);  // scattered and on their way
  ResourceAnimationController& burst = *ResourceAnimationController::Instance;
  ASSERT_GT(burst.transform()->ChildCount(), 4) << "gems in flight";
  const engine::test::Capture on = engine::test::CaptureView(*window, hw.world(), "chest-burst-on");
  burst.Hide();
  const engine::test::Capture off = engine::test::CaptureView(*window, hw.world(), "chest-burst-off");
  ASSERT_GT(on.w, 0);
  ASSERT_EQ(on.pixels.size(), off.pixels.size());
  int changed = 0;
  for (size_t i = 0; i < on.pixels.size(); ++i)
    changed += std::abs(Brightness(on.pixels[i]) - Brightness(off.pixels[i])) >= 24;
  EXPECT_GT(changed, on.w * on.h / 1000) << "no gem icons drawn in flight";
}

}  // namespace
}  // namespace pruxa::test
