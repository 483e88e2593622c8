// The runway view in a real window under a private X server: the pose before the first start, the camera standing
// back for a tall heel stack, and the sky and fog of two environment sets. Every picture is kept as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/GameScene.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/gameplay/camera/CameraOffsetController.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/game/camera/CameraFixture.h"

namespace pruxa::test {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;

constexpr float kScreenWidth = 1080, kScreenHeight = 1920;  // the logical screen the camera draws into
constexpr float kBelowTopBar = 1728;                        // the top bar, with a margin, lies above this line

// Largest channel difference in 8-bit steps.
int Distance(Color32 p, Color c) {
  auto channel = [](uint8_t v, float f) { return std::abs(int(v) - int(std::lround(f * 255))); };
  return std::max({channel(p.r, c.r), channel(p.g, c.g), channel(p.b, c.b)});
}

// Channel shares, so a surface compares with its material however brightly it is lit.
float ShadeDistance(Color32 p, Color c) {
  const float ps = std::max(1.0f, float(p.r) + p.g + p.b) / 255, cs = std::max(1e-3f, c.r + c.g + c.b);
  return std::max({std::fabs(p.r / 255.0f / ps - c.r / cs), std::fabs(p.g / 255.0f / ps - c.g / cs),
                   std::fabs(p.b / 255.0f / ps - c.b / cs)});
}

std::string Hex(Color32 p) {
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x%02x", p.r, p.g, p.b);
  return text;
}

// One picture with the camera that drew it, so world points can be looked up in it.
struct Frame : engine::test::Capture {
  const engine::Camera* camera = nullptr;
  Vector3 cameraPosition;
  float fieldOfView = 0;

  // The logical-screen point (pixels, y up) of a world point.
  Vector3 Screen(Vector3 world) const { return camera->WorldToScreenPoint(world); }
  Color32 At(Vector3 screen) const {
    const int px = std::clamp(int(screen.x * w / kScreenWidth), 0, w - 1);
    const int py = std::clamp(int(screen.y * h / kScreenHeight), 0, h - 1);
    return pixels[size_t(py) * w + px];
  }
  Color32 AtWorld(Vector3 world) const { return At(Screen(world)); }
  // The colour the sky clear paints on picture row `py`: the set's gradient from bottom to top.
  Color Sky(const EnvironmentSet& set, int py) const {
    return Color::Lerp(set.SkyboxMaterial.Bottom, set.SkyboxMaterial.Top, (py + 0.5f) / h);
  }
  // Share of the pixels in picture rows [y0, y1) and columns [x0, x1) within `tolerance` of colour(row).
  template <class ColourOfRow>
  float Matching(int x0, int x1, int y0, int y1, int tolerance, ColourOfRow colour) const {
    int n = 0, all = 0;
    for (int py = std::max(y0, 0); py < std::min(y1, h); ++py)
      for (int px = std::max(x0, 0); px < std::min(x1, w); ++px, ++all)
        n += Distance(pixels[size_t(py) * w + px], colour(py)) <= tolerance;
    return all ? float(n) / all : 0;
  }
  // The most frequent colour in picture rows [y0, y1).
  Color32 Dominant(int y0, int y1) const {
    std::map<uint32_t, int> counts;
    for (int py = std::max(y0, 0); py < std::min(y1, h); ++py)
      for (int px = 0; px < w; ++px) {
        const Color32 p = pixels[size_t(py) * w + px];
        ++counts[uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b];
      }
    if (counts.empty()) return {};
    const uint32_t c = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                         return a.second < b.second;
                       })->first;
    return Color32(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255);
  }
};

Frame Take(engine::Window& window, engine::World& world, const std::string& name) {
  Frame f;
  static_cast<engine::test::Capture&>(f) = engine::test::CaptureView(window, world, name);
  const SimpleCameraController* rig = SimpleCameraController::Instance.Get();
  f.camera = rig ? rig->Camera() : nullptr;
  if (f.camera) {
    f.cameraPosition = f.camera->transform()->Position();
    f.fieldOfView = f.camera->FieldOfView();
  }
  return f;
}

// The game scene in a hidden window; `why` is set when either cannot be had.
struct ViewScene {
  engine::test::Xvfb x;
  engine::test::HeadlessWorld hw;
  std::unique_ptr<engine::Window> window;
  std::string why;

  ViewScene() {
    if (!x.Ready()) {
      why = "no X server: " + x.Why();
      return;
    }
    window = engine::test::OpenPaintedWindow(&why);
  }
  // Builds the game; its start-up chain builds the first level at the first frame.
  void Build() {
    BuildGameWorld(hw.world());
    hw.Step(3);
  }
  engine::GameObject& Character() const { return *CharacterManager::Instance->Character(); }
  Vector3 Part(const char* path) const { return Character().transform()->Find(path)->Position(); }
};

TEST(ViewScreenshot, BeforeTheFirstStartTheCameraWaitsAtTheFixedPoseWatchingHerOnTheRunway) {
  ViewScene scene;
  if (!scene.window) GTEST_SKIP() << scene.why;
  scene.Build();
  SimpleCameraController* rig = SimpleCameraController::Instance.Get();
  ASSERT_NE(rig, nullptr);
  ASSERT_NE(CharacterManager::Instance->Character(), nullptr);
  EXPECT_FALSE(rig->Enabled());
  ExpectNear(rig->transform()->Position(), {1.0535935e-6f, 6.02f, -5.6549993f}, 1e-5f, "fixed pose");
  EXPECT_LT(AngleBetween(rig->transform()->Rotation(), CameraConfigController::kFirstSessionRotation), 0.01f);
  const Frame f = Take(*scene.window, scene.hw.world(), "view-fixed-pose");
  ASSERT_GT(f.w, 0);
  ASSERT_NE(f.camera, nullptr);
  const EnvironmentSet& set = *MapManager::Instance->CurrentEnvironmentSet();

  // Her legs, dress and hair are drawn, in colours of neither the sky nor the runway beside her.
  const Vector3 feet = scene.Part("Model");
  const Color32 runway = f.AtWorld(feet + Vector3{-1.0f, 0, 0});
  for (const char* part : {"Model/LegL", "Model/LegR", "Model/Spine/Body", "Model/Spine/HairRoot/HairHolder"}) {
    const Vector3 at = f.Screen(scene.Part(part));
    ASSERT_TRUE(at.z > 0 && at.x > 0 && at.x < kScreenWidth && at.y > 0 && at.y < kBelowTopBar) << part;
    const Color32 p = f.At(at);
    const int py = int(at.y * f.h / kScreenHeight);
    EXPECT_GT(Distance(p, f.Sky(set, py)), 24) << part << " " << Hex(p);
    EXPECT_GT(Distance(p, Color(runway)), 24) << part << " " << Hex(p) << " vs runway " << Hex(runway);
  }
  // The runway on both sides of her, near and far, stands out from the sky and from the ground beside it.
  for (float side : {-1.5f, 1.5f})
    for (float ahead : {1.5f, 4.0f, 8.0f, 15.0f}) {
      const Vector3 on = feet + Vector3{side, 0, ahead};
      const Color32 p = f.AtWorld(on), ground = f.AtWorld(on + Vector3{side * 3, -2, 0});
      const int py = int(f.Screen(on).y * f.h / kScreenHeight);
      const std::string what = "runway at " + std::to_string(side) + ", " + std::to_string(ahead) + ": " + Hex(p);
      EXPECT_GT(Distance(p, f.Sky(set, py)), 24) << what;
      EXPECT_GT(Distance(p, Color(ground)), 24) << what << " vs ground " << Hex(ground);
    }
  EXPECT_EQ(scene.hw.log().Errors(), 0) << scene.hw.log().Dump();
}

TEST(ViewScreenshot, SixHeelsStandUnderBothShoesAndTheCameraStandsBackToKeepHerInView) {
  ViewScene scene;
  if (!scene.window) GTEST_SKIP() << scene.why;
  scene.Build();
  auto* heels = scene.Character().GetComponent<HeelController>();
  auto* pieces = scene.Character().GetComponent<HeelEffectController>();
  auto* offset = SimpleCameraController::Instance->GetComponent<CameraOffsetController>();
  ASSERT_TRUE(heels && pieces && offset);
  GameManager::Instance->StartLevel();
  scene.hw.StepSeconds(1.2f);
  ASSERT_GT(scene.Character().transform()->Position().z, 4.0f) << "she has not walked";
  ASSERT_EQ(heels->Height, 0);
  const Frame flat = Take(*scene.window, scene.hw.world(), "view-run-0-heels");
  const float flatBehind = flat.cameraPosition.z - scene.Character().transform()->Position().z;

  heels->AddHeight(6);  // as a heel pickup does
  scene.hw.StepSeconds(1.0f);
  const Frame tall = Take(*scene.window, scene.hw.world(), "view-run-6-heels");
  ASSERT_EQ(heels->Height, 6) << "the run itself changed the stack";
  ASSERT_EQ(pieces->StackableHeels.size(), 2u);

  EXPECT_GT(tall.cameraPosition.y - flat.cameraPosition.y, 3.0f) << "the camera did not rise with the stack";
  EXPECT_LT(tall.cameraPosition.z - scene.Character().transform()->Position().z, flatBehind - 2.0f)
      << "the camera did not stand back";
  EXPECT_NEAR(tall.fieldOfView - flat.fieldOfView, 6 * offset->FovIncrease, 0.05f);
  // All of her stays in the picture: the head below the top bar, the lowest pieces above the bottom edge.
  const Vector3 head = tall.Screen(scene.Part("Model/Spine/HairRoot/HairHolder") + Vector3{0, 0.2f, 0});
  EXPECT_LT(head.y, kBelowTopBar) << "her head is under the top bar";

  for (const Stackable& column : pieces->StackableHeels) {
    ASSERT_EQ(column.Stack.size(), 6u);
    for (size_t i = 0; i < column.Stack.size(); ++i) {
      engine::Transform* top = column.Stack[i]->transform()->Find("Heel");
      ASSERT_NE(top, nullptr);
      const Color material = top->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetColor();
      const Vector3 at = tall.Screen(top->Position());
      ASSERT_TRUE(at.y > 0 && at.y < kBelowTopBar) << "piece " << i << " out of the picture";
      const Color32 p = tall.At(at), before = flat.At(at);
      const std::string what = "piece " + std::to_string(i) + ": " + Hex(p) + ", without heels " + Hex(before);
      EXPECT_LT(ShadeDistance(p, material), 0.08f) << what;
      EXPECT_GT(ShadeDistance(before, material), 0.1f) << what;
    }
  }
  EXPECT_EQ(scene.hw.log().Errors(), 0) << scene.hw.log().Dump();
}

TEST(ViewScreenshot, TwoEnvironmentSetsPaintTheirOwnSkyAndFog) {
  ViewScene scene;
  if (!scene.window) GTEST_SKIP() << scene.why;
  StoreLiteralRemote({{RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::CHANGE_ENVIRONMENT, true), "true"}});
  scene.Build();
  // The bar lies over the band where the sky shows; it is not part of the look under test.
  UiLocator::GetUi<TopBarUiController>()->gameObject()->SetActive(false);

  struct Shot {
    int level;
    const char* name;
    EnvironmentSet* set = nullptr;
    Frame frame;
  };
  // The park of level 4 takes the rotating set of its level; the beach of level 7 brings its own.
  Shot shots[] = {{4, "view-env-level4", nullptr, {}}, {7, "view-env-level7", nullptr, {}}};
  for (Shot& s : shots) {
    GameManager::Instance->JumpToLevel(s.level);
    scene.hw.Step(2);
    s.set = MapManager::Instance->CurrentEnvironmentSet();
    ASSERT_NE(s.set, nullptr);
    s.frame = Take(*scene.window, scene.hw.world(), s.name);
    ASSERT_GT(s.frame.w, 0);
  }
  ASSERT_NE(shots[0].set, shots[1].set);
  EXPECT_GT(Distance(Color32(shots[0].set->FogColor), shots[1].set->FogColor), 40);
  EXPECT_GT(Distance(Color32(shots[0].set->SkyboxMaterial.Top), shots[1].set->SkyboxMaterial.Top), 40);

  for (int i = 0; i < 2; ++i) {
    const Frame& f = shots[i].frame;
    const EnvironmentSet &own = *shots[i].set, &other = *shots[1 - i].set;
    const std::string what = std::string(shots[i].name) + " (" + own.Name() + ")";
    // The top rows: the sky shows between the far silhouettes.
    const int skyTop = f.h, skyBottom = f.h - f.h / 50;
    EXPECT_GT(f.Matching(0, f.w, skyBottom, skyTop, 8, [&](int py) { return f.Sky(own, py); }), 0.2f)
        << what << ": no sky of its set at the top, e.g. " << Hex(f.pixels[size_t(f.h - 1) * f.w]);
    EXPECT_LT(f.Matching(0, f.w, skyBottom, skyTop, 8, [&](int py) { return f.Sky(other, py); }), 0.01f) << what;
    // The horizon band, where the ground 250 to 320 ahead lies deep in the fog; trees, the podium and gaps in
    // the scenery break it up, but the fog colour rules it.
    const int far0 = int(f.Screen({0, -2, 250}).y * f.h / kScreenHeight) + 1;
    const int far1 = int(f.Screen({0, -2, 320}).y * f.h / kScreenHeight);
    ASSERT_LT(far0, far1) << what;
    const Color32 dominant = f.Dominant(far0, far1);
    EXPECT_LE(Distance(dominant, own.FogColor), 8) << what << ": the horizon is mostly " << Hex(dominant);
    EXPECT_GT(f.Matching(0, f.w, far0, far1, 8, [&](int) { return own.FogColor; }), 0.4f) << what;
    EXPECT_LT(f.Matching(0, f.w, far0, far1, 8, [&](int) { return other.FogColor; }), 0.01f) << what;
  }
  EXPECT_EQ(scene.hw.log().Errors(), 0) << scene.hw.log().Dump();
}

}  // namespace
}  // namespace pruxa::test
