// The ice level in a real window under a private X server: the sparks and trails at her skates show in the
// picture, kept as PNGs beside the same frame with the effects switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/gameplay/IceSparkController.h"
#include "game/gameplay/SimpleCameraController.h"
#include "game/ui/TopBarUiController.h"
#include "game/ui/UiLocator.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/game/ingame/InGameFixture.h"

namespace pruxa::test {
namespace {

using engine::Color32;
using engine::Vector3;

constexpr float kScreenWidth = 1080, kScreenHeight = 1920;  // the logical screen the camera draws into

int Brightness(Color32 p) { return int(p.r) + p.g + p.b; }

class IceScreenshot : public InGameTest {
 public:
  engine::test::Xvfb x;
  std::unique_ptr<engine::Window> window;
  std::string why;
};

TEST_F(IceScreenshot, SparksAndTrailsShineAtHerSkatesOnTheIce) {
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

}  // namespace
}  // namespace pruxa::test
