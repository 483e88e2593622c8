// Under a private X server: the window draws a lit box on fogged ground, the background, an overlay layer and
// a line of text, and the screenshot shows each where it must be.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/PngReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/OverlayText.h"
#include "engine/window/Window.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"


namespace engine {
namespace {

// Spans x 80 to 320 and y 1600 to 1760, counted from the bottom left, so it stays clear of the
// background sample at (540, 1850) and of the text on row 300.
const Rect kBadge(80, 1600, 240, 160);  // logical pixels

// Stands in for the UI painter: a green badge and a line of text over the 3D pass.
class BadgeLayer : public WindowLayer {
 public:
  void Draw(GlRenderer& gl, const Viewport&) override {
    gl.Batch().FillRect(kBadge, Color(0, 1, 0, 1));
    // The test scans row 300 between x 300 and 780 for this line, so moving the text means moving
    // that scan too.
    text_.DrawCentred(gl.Batch(), "Pruxa 2.5 你好", {540, 300}, Color::White());
  }
  OverlayText text_{64};
};

struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  // At logical pixel (x, y), origin bottom-left, of the 1080x1920 screen.
  const unsigned char* At(float x, float y) const {
    // The image's first row is the top one while y counts up from the bottom, hence the flip. At
    // 720x1280, (540, 1850) gives px 360 and py 1279 - 1233 = 46. There is no bounds check: x must
    // stay below 1080 and y below 1920, since y = 1920 would already give row -1.
    const int px = static_cast<int>(x * w / 1080.0f), py = h - 1 - static_cast<int>(y * h / 1920.0f);
    return &rgb[(static_cast<size_t>(py) * w + px) * 3];
  }
};

Image Load(const std::string& path) {
  Image img;
  // The 3 asks for three bytes a pixel, the stride that Image::At multiplies by.
  img.rgb = ReadPngFile(path, 3, &img.w, &img.h);
  return img;
}

TEST(WindowSmoke, BoxSkyAndOverlayLandWhereTheyMust) {
  // Declared first so that it is destroyed last: the window and the world go before the X server
  // they run under.
  test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server for the window test: " << x.Why();
  test::HeadlessWorld h;
  Window window;
  std::string why;
  WindowConfig config;
  config.title = "pruxa smoke test";
  if (!window.Open(config, &why)) GTEST_SKIP() << "no GL 3.3 window on this X server: " << why;
  window.AddLayer(std::make_shared<BadgeLayer>());

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  Camera* camera = cam->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.1f, 0.2f, 0.8f, 1));
  cam->transform()->SetPosition({0, 2, -6});
  // Aimed at the box's centre, which therefore lands in the middle of the picture.
  cam->transform()->LookAt({0, 0.5f, 0});
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->transform()->SetEulerAngles({50, -30, 0});
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f, 1));
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  // The box is about 6.2 m from the camera and the near ground sample about 5.4 m, both short of
  // the 8 m start, so fog leaves their colours alone.
  RenderSettings::SetFogStartDistance(8);
  RenderSettings::SetFogEndDistance(30);
  RenderSettings::SetFogColor(Color(1, 1, 0, 1));
  GameObject* ground = CreatePrimitive(PrimitiveType::Plane);
  ground->transform()->SetLocalScale({5, 1, 5});
  auto grey = std::make_shared<Material>("Ground");
  grey->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
  ground->GetComponent<MeshRenderer>()->SetSharedMaterial(grey);
  GameObject* box = CreatePrimitive(PrimitiveType::Cube);
  box->transform()->SetPosition({0, 0.5f, 0});
  auto red = std::make_shared<Material>("Red");
  red->SetColor(Color(1, 0, 0, 1));
  box->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
  h.Step();

  // High draws through the edge pass; Low draws straight into the window.
  for (int level : {0, 2}) {
    SCOPED_TRACE(QualitySettings::Names()[level]);
    // Static state that outlives the loop pass, so it is set before each Render and put back to 0
    // after the loop, which ends on 2.
    QualitySettings::SetLevel(level);
    window.Render(h.world());
    const test::TempFolder folder("pruxa-smoke");
    const std::string path = (folder / "shot.png").string();
    // Taken between Render and Present, because GL leaves the back buffer undefined once it has
    // been swapped.
    ASSERT_TRUE(window.Screenshot(path));
    window.Present();
    const Image img = Load(path);
    // Two thirds of the logical 1080x1920, so one image pixel covers 1.5 logical ones.
    ASSERT_EQ(img.w, 720);
    ASSERT_EQ(img.h, 1280);

    const Vector3 boxAt = camera->WorldToScreenPoint({0, 0.5f, 0});
    const unsigned char* b = img.At(boxAt.x, boxAt.y);
    // Lighting decides how bright the red is, so it only gets a lower bound. The material has no
    // green or blue for light to bring out, so those two must stay near zero.
    EXPECT_GT(b[0], 120) << "box red";
    EXPECT_LT(b[1], 40);
    EXPECT_LT(b[2], 40);
    const Vector3 groundAt = camera->WorldToScreenPoint({3, 0, -2});
    const unsigned char* g = img.At(groundAt.x, groundAt.y);
    EXPECT_GT(g[0], 60) << "lit grey ground";
    // Equal channels also show that no fog reached this point: yellow fog would pull blue below
    // red and green.
    EXPECT_NEAR(g[0], g[1], 3);
    EXPECT_NEAR(g[1], g[2], 3);
    const Vector3 farAt = camera->WorldToScreenPoint({0, 0, 24});  // 26 m away: mostly fog
    const unsigned char* fog = img.At(farAt.x, farAt.y);
    EXPECT_GT(fog[0], 180) << "yellow fog far away";
    EXPECT_GT(fog[1], 180);
    EXPECT_LT(fog[2], 110);
    const unsigned char* sky = img.At(540, 1850);
    // The clear colour in bytes: 0.1, 0.2 and 0.8 times 255 are 25.5, 51 and 204. Fog or lighting
    // applied to the background would move it off these.
    EXPECT_NEAR(sky[0], 26, 3) << "background";
    EXPECT_NEAR(sky[1], 51, 3);
    EXPECT_NEAR(sky[2], 204, 3);
    // The badge's centre, logical (200, 1680).
    const unsigned char* badge = img.At(kBadge.x + 120, kBadge.y + 80);
    EXPECT_LT(badge[0], 10) << "overlay layer";
    EXPECT_GT(badge[1], 245);
    EXPECT_LT(badge[2], 10);
    int bright = 0;  // the text line: white glyph pixels along its row, on the grey ground
    // A step of 1.5 moves exactly one image column, so the 320 samples cover columns 200 to 519
    // without repeats.
    for (float xx = 300; xx < 780; xx += 1.5f) {
      const unsigned char* p = img.At(xx, 300);
      // Blue has to be bright as well, which keeps yellow fog from counting as text.
      if (p[0] > 220 && p[1] > 220 && p[2] > 220) ++bright;
    }
    EXPECT_GT(bright, 10) << "text line";
  }
  QualitySettings::SetLevel(0);
}

// The higher levels smooth a slanted hard edge with in-between shades and leave flat areas and the edge's place as
// the lowest level draws them, also when the picture sits letterboxed off the window's origin.
TEST(WindowSmoke, HigherLevelsSmoothEdgesInPlace) {
  test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server for the window test: " << x.Why();
  test::HeadlessWorld h;
  Window window;
  std::string why;
  WindowConfig config;
  // The picture starts 40 pixels in from the window's left side. An edge pass that ignored this
  // offset would shift the edge far beyond the one pixel allowed below.
  config.width = 800;  // bars left and right of the 720x1280 picture
  if (!window.Open(config, &why)) GTEST_SKIP() << "no GL 3.3 window on this X server: " << why;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  Camera* camera = cam->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0, 0, 0, 1));
  cam->transform()->SetPosition({0, 0, -6});
  GameObject* box = CreatePrimitive(PrimitiveType::Cube);
  // Turned about the viewing axis, so the side edges slant: over the 200 rows scanned they drift
  // by about 200 * tan 20° = 73 columns and cut pixels at many different fractions.
  box->transform()->SetLocalEulerAngles({0, 0, 20});
  // Unlit white on black leaves only 0 and 255 in a hard-edged picture, so a value in between can
  // only come from smoothing.
  box->GetComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("White", "Unlit/Color"));
  h.Step();

  struct Shot {
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    // Red alone is enough, as the scene is black and white. Rows are used in the order ReadPixels
    // returns them, which is the same for both shots.
    int At(int px, int py) const { return pixels[static_cast<size_t>(py) * w + px].r; }
  };
  auto shoot = [&](int level) {
    QualitySettings::SetLevel(level);
    window.Render(h.world());
    Shot s;
    s.pixels = window.ReadPixels(&s.w, &s.h);
    window.Present();
    return s;
  };
  const Shot low = shoot(2), high = shoot(0);
  // Restored before the first ASSERT, so a failure that leaves the test early does not leave
  // another level set.
  QualitySettings::SetLevel(0);
  ASSERT_EQ(high.w, 720);
  ASSERT_EQ(high.h, 1280);
  const int cx = high.w / 2, cy = high.h / 2;
  EXPECT_EQ(high.At(cx, cy), 255) << "inside the box";
  EXPECT_EQ(high.At(10, 10), 0) << "background";
  int lowShades = 0, highShades = 0;
  for (int py = cy - 100; py < cy + 100; ++py) {
    int lowFirst = -1, highFirst = -1;
    for (int px = 0; px < high.w; ++px) {
      const int l = low.At(px, py), hi = high.At(px, py);
      if (l > 8 && l < 247) ++lowShades;
      if (hi > 8 && hi < 247) ++highShades;
      // The first pixel past half brightness marks the left edge, a measure that works for hard
      // and smoothed edges alike.
      if (lowFirst < 0 && l > 128) lowFirst = px;
      if (highFirst < 0 && hi > 128) highFirst = px;
    }
    // Without this, a row with no box in either shot would compare -1 with -1 and pass.
    ASSERT_GE(lowFirst, 0);
    EXPECT_NEAR(highFirst, lowFirst, 1) << "the edge stays where it is, row " << py;
  }
  EXPECT_EQ(lowShades, 0) << "the lowest level draws hard edges";
  // Each of the 200 rows enters and leaves the box once, so this asks for a shade at roughly one
  // in four of 400 crossings.
  EXPECT_GT(highShades, 100) << "the higher level smooths them";
}

TEST(WindowSmoke, SkyGradientEffectsAndCamerasInDepthOrder) {
  test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server for the window test: " << x.Why();
  test::HeadlessWorld h;
  Window window;
  std::string why;
  if (!window.Open(WindowConfig{}, &why)) GTEST_SKIP() << "no GL 3.3 window on this X server: " << why;

  auto sky = std::make_shared<Material>("Sky", "Skybox/Gradient");
  sky->SetColor("_TopColor", Color(1, 0, 0, 1));
  sky->SetColor("_BottomColor", Color(0, 0, 1, 1));
  RenderSettings::SetSkybox(sky);
  constexpr int kOverlayLayer = 8;
  // The overlay camera is enabled first but draws last: order is by depth.
  GameObject* top = GameObject::Create("Overlay Camera");
  Camera* overlay = top->AddComponent<Camera>();
  overlay->SetDepth(1);
  // Clears depth but keeps the colours the main camera has drawn. If this camera drew first, the
  // main camera's sky would cover its cube.
  overlay->SetClearFlags(CameraClearFlags::Depth);
  overlay->SetCullingMask(1 << kOverlayLayer);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  Camera* camera = cam->AddComponent<Camera>();
  // The exact complement of the overlay mask, so no object is drawn by both cameras.
  camera->SetCullingMask(~(1 << kOverlayLayer));

  LineRenderer* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{-2, 1, 10}, {2, 1, 10}});
  line->SetStartWidth(0.4f);
  line->SetEndWidth(0.4f);
  line->SetStartColor(Color(0, 1, 0, 1));
  line->SetEndColor(Color(0, 1, 0, 1));
  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({0, -1.5f, 10});
  ParticleSystem* ps = sparks->AddComponent<ParticleSystem>();
  // Stopped so that Emit(1) is the one source of particles. Speed 0 keeps that particle at its
  // emitter and a lifetime of 100 keeps it alive through the step, so its place is known.
  ps->Stop();
  ps->Main().startSpeed = 0.0f;
  ps->Main().startSize = 1.0f;
  ps->Main().startLifetime = 100.0f;
  ps->Main().startColor = MinMaxGradient(Color(1, 0, 1, 1));
  ps->Emit(1);
  GameObject* marker = CreatePrimitive(PrimitiveType::Cube);
  marker->SetLayer(kOverlayLayer);
  marker->transform()->SetPosition({2.5f, -2.5f, 10});
  auto white = std::make_shared<Material>("White", "Unlit/Color");
  marker->GetComponent<MeshRenderer>()->SetSharedMaterial(white);
  GameObject* hidden = CreatePrimitive(PrimitiveType::Cube);
  // On the overlay layer, so the culling mask lets it through and only its position behind the
  // camera can keep it from being drawn.
  hidden->SetLayer(kOverlayLayer);
  hidden->transform()->SetPosition({0, 0, -10});  // behind both cameras
  auto atlas = std::make_shared<Texture2D>(2, 1);  // red | blue
  atlas->SetPixel(0, 0, Color32(255, 0, 0, 255));
  atlas->SetPixel(1, 0, Color32(0, 0, 255, 255));
  atlas->Apply();
  GameObject* icon = GameObject::Create("Icon");
  icon->transform()->SetPosition({-2.5f, -2.5f, 10});
  // The rect starts at x = 1 and so picks the blue texel alone. The centred pivot puts the
  // sprite's middle on the object's position, which is the point sampled below.
  icon->AddComponent<SpriteRenderer>()->SetSprite(std::make_shared<Sprite>(atlas, Rect(1, 0, 1, 1), Vector2(0.5f, 0.5f), 1.0f));
  h.Step();

  window.Render(h.world());
  const test::TempFolder folder("pruxa-fx");
  const std::string path = (folder / "shot.png").string();
  ASSERT_TRUE(window.Screenshot(path));
  const Image img = Load(path);
  ASSERT_EQ(img.w, 720);

  const unsigned char* high = img.At(100, 1900);
  const unsigned char* low = img.At(100, 20);
  EXPECT_GT(high[0], 230) << "sky top";
  EXPECT_LT(high[2], 25);
  EXPECT_LT(low[0], 25) << "sky bottom";
  EXPECT_GT(low[2], 230);
  auto expect = [&](Vector3 world, int r, int g, int b, const char* what) {
    // Projecting through the main camera also suits the overlay camera's cube, because both
    // cameras keep the same default position and lens.
    const Vector3 at = camera->WorldToScreenPoint(world);
    const unsigned char* p = img.At(at.x, at.y);
    EXPECT_NEAR(p[0], r, 8) << what;
    EXPECT_NEAR(p[1], g, 8) << what;
    EXPECT_NEAR(p[2], b, 8) << what;
  };
  expect({0, 1, 10}, 0, 255, 0, "line strip");
  expect({0, -1.5f, 10}, 255, 0, 255, "particle billboard");
  expect({2.5f, -2.5f, 10}, 255, 255, 255, "unlit cube of the overlay camera");
  expect({-2.5f, -2.5f, 10}, 0, 0, 255, "the sprite's half of the atlas");
  // An exact count taken over both cameras, so a change in how draws are batched shows up here as
  // well as a failure to cull.
  EXPECT_EQ(window.Renderer().DrawCalls(), 2) << "the cube behind the cameras is not drawn";
}

}  // namespace
}  // namespace engine
