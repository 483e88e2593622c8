// Under a private X server: a scene that stands still between frames is copied back from its kept picture, with the
// window's layers painted fresh over it, and any change that shows (a move, a colour, the light, the quality level)
// draws it again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {
namespace {

const Rect kBadge(80, 1600, 240, 160);  // logical pixels
// Four logical pixels wider on each side. In a 720-wide picture that is 2.7 real pixels, enough
// for an edge that falls between two of them.
const Rect kAroundBadge(76, 1596, 248, 168);  // with the pixels its edges share

// A badge whose colour the test sets before each frame, as a screen's animation would change it.
class BadgeLayer : public WindowLayer {
 public:
  void Draw(GlRenderer& gl, const Viewport&) override { gl.Batch().FillRect(kBadge, color); }
  Color color = Color(0, 1, 0, 1);
};

// One window on one small world, with the last frame's picture. Open must succeed first, since
// camera, box and sun are null until then. Members are destroyed from the bottom up, so the window
// goes before the world.
struct Scene {
  test::HeadlessWorld h;
  Window window;
  std::shared_ptr<BadgeLayer> badge = std::make_shared<BadgeLayer>();
  Camera* camera = nullptr;
  GameObject* box = nullptr;
  Light* sun = nullptr;
  std::shared_ptr<Material> red = std::make_shared<Material>("Red");
  std::vector<Color32> pixels;
  int w = 0, h_ = 0;

  bool Open(std::string* why) {
    if (!window.Open(WindowConfig{}, why)) return false;
    window.AddLayer(badge);
    GameObject* cam = GameObject::Create("Main Camera");
    camera = cam->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.1f, 0.2f, 0.8f, 1));
    cam->transform()->SetPosition({0, 2, -6});
    cam->transform()->LookAt({0, 0.5f, 0});
    GameObject* light = GameObject::Create("Sun");
    sun = light->AddComponent<Light>();
    light->transform()->SetEulerAngles({50, -30, 0});
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    // Ambient alone gives the red box 0.3 * 255 = 76.5 in the red channel, the 77 expected once
    // the light goes out.
    RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f, 1));
    box = CreatePrimitive(PrimitiveType::Cube);
    box->transform()->SetPosition({0, 0.5f, 0});
    red->SetColor(Color(1, 0, 0, 1));
    box->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
    h.Step();
    return true;
  }
  // One frame: the meshes it drew; its picture in `pixels`.
  int Frame() {
    h.Step();
    window.Render(h.world());
    // A frame copied from the kept picture draws no meshes, so 0 here is how the tests tell it
    // from a drawn one.
    const int draws = window.Renderer().Stats().meshDraws;
    pixels = window.ReadPixels(&w, &h_);
    window.Present();
    return draws;
  }
  // Scales a logical screen point to the picture: at 720x1280, logical (540, 960) is pixel (360,
  // 640). Both count y upwards, so nothing is flipped. The point must project onto the screen, and
  // a Frame must have run.
  Color32 At(Vector3 world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    const int px = static_cast<int>(s.x * w / 1080.0f), py = static_cast<int>(s.y * h_ / 1920.0f);
    return pixels[static_cast<size_t>(py) * w + px];
  }
  Color32 Badge() const {
    const int px = static_cast<int>((kBadge.x + 120) * w / 1080.0f), py = static_cast<int>((kBadge.y + 80) * h_ / 1920.0f);
    return pixels[static_cast<size_t>(py) * w + px];
  }
};

// w and h must be the size both pictures were read at; alpha is left out of the comparison.
bool SamePixels(const std::vector<Color32>& a, const std::vector<Color32>& b, Rect skip, int w, int h) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Back to logical units, since skip is given in them: at w 720, column 50 gives 75 and is
      // compared, while column 51 gives 76.5 and is skipped in the badge's rows.
      const float lx = x * 1080.0f / w, ly = y * 1920.0f / h;
      if (skip.Contains({lx, ly})) continue;  // the badge, which the test recolours
      const Color32 p = a[static_cast<size_t>(y) * w + x], q = b[static_cast<size_t>(y) * w + x];
      if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
    }
  return true;
}

TEST(KeptScene, StillSceneIsCopiedBackUnderFreshLayers) {
  test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server for the window test: " << x.Why();
  for (int level : {0, 2}) {  // through the edge pass and straight into the window
    SCOPED_TRACE(QualitySettings::Names()[level]);
    QualitySettings::SetLevel(level);
    Scene s;
    std::string why;
    if (!s.Open(&why)) GTEST_SKIP() << "no GL 3.3 window on this X server: " << why;
    // A scene must be seen unchanged once before it is kept, so two frames draw and the third is
    // the first copy.
    EXPECT_GT(s.Frame(), 0);
    const std::vector<Color32> drawn = s.pixels;
    EXPECT_GT(s.Frame(), 0) << "the second still frame is drawn, and kept";
    for (int i = 0; i < 3; ++i) {
      // Magenta, green, magenta: the first copied frame already differs from the green badge of
      // the drawn ones, so a badge baked into the kept picture would show.
      s.badge->color = i % 2 ? Color(0, 1, 0, 1) : Color(1, 0, 1, 1);
      EXPECT_EQ(s.Frame(), 0) << "a still scene is copied back, frame " << i;
      EXPECT_TRUE(SamePixels(drawn, s.pixels, kAroundBadge, s.w, s.h_)) << "the copy is the drawn picture";
      const Color32 b = s.Badge();
      EXPECT_EQ(b.r, i % 2 ? 0 : 255) << "the layers paint over the copy each frame";
      EXPECT_EQ(b.g, i % 2 ? 255 : 0);
    }
    // Motion far under a pixel keeps the copy; the true picture would not differ.
    s.box->transform()->SetPosition({1e-6f, 0.5f, 0});
    EXPECT_EQ(s.Frame(), 0);
  }
  // The level is static and outlives the Scene, so it goes back to 0 for the tests that follow.
  QualitySettings::SetLevel(0);
}

TEST(KeptScene, WhatChangesTheSceneDrawsItAgain) {
  test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server for the window test: " << x.Why();
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    std::function<void(const Scene&, Color32 box)> check;
  };
  // The probed point shows the red box before each change. Once the box has moved, the
  // background's blue of 0.8 * 255 = 204 passes the limit of 150, which a red surface would not.
  const Case cases[] = {
      {"the box moves away", [](Scene& s) { s.box->transform()->SetPosition({1.2f, 0.5f, 0}); },
       [](const Scene&, Color32 c) { EXPECT_GT(c.b, 150) << "background where the box stood"; }},
      {"its colour", [](Scene& s) { s.red->SetColor(Color(0, 0, 1, 1)); },
       [](const Scene&, Color32 c) {
         EXPECT_LT(c.r, 40);
         EXPECT_GT(c.b, 60);
       }},
      {"the light goes out", [](Scene& s) { s.sun->SetIntensity(0); },
       [](const Scene&, Color32 c) { EXPECT_NEAR(c.r, 77, 4) << "ambient only"; }},
      {"the quality level", [](Scene&) { QualitySettings::SetLevel(2); },
       [](const Scene&, Color32 c) { EXPECT_GT(c.r, 120) << "the box, drawn at the new level"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each case, so that switching to level 2 is a real change whatever the case before
    // left behind.
    QualitySettings::SetLevel(0);
    Scene s;
    std::string why;
    if (!s.Open(&why)) GTEST_SKIP() << "no GL 3.3 window on this X server: " << why;
    for (int i = 0; i < 3; ++i) s.Frame();
    ASSERT_EQ(s.Frame(), 0) << "kept before the change";
    c.change(s);
    EXPECT_GT(s.Frame(), 0) << "drawn again";
    c.check(s, s.At({0, 0.5f, -0.5f}));
  }
  QualitySettings::SetLevel(0);
}

}  // namespace
}  // namespace engine
