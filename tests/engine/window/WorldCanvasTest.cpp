// A world-space canvas in a real window: drawn where its corners project through the camera, its text with it, and
// left out when it stands behind the camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/window/ScreenCapture.h"

namespace engine {
namespace {

// A 1 m square board of `colour` centred on `at`, facing the camera, with a white word across it.
RectTransform* Board(const char* name, Vector3 at, Color colour) {
  GameObject* go = GameObject::CreateUi(name);
  go->AddComponent<Canvas>()->SetMode(RenderMode::WorldSpace);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->SetSizeDelta({100, 100});
  rt->SetPosition(at);
  rt->SetLocalScale({0.01f, 0.01f, 0.01f});
  GameObject* fill = GameObject::CreateUi("Fill", rt);
  auto* frt = static_cast<RectTransform*>(fill->transform());
  frt->SetAnchors({0, 0}, {1, 1});
  frt->SetSizeDelta({0, 0});
  fill->AddComponent<Image>()->SetColor(colour);
  GameObject* word = GameObject::CreateUi("Word", rt);
  auto* wrt = static_cast<RectTransform*>(word->transform());
  wrt->SetAnchors({0, 0}, {1, 1});
  wrt->SetSizeDelta({0, 0});
  Text* text = word->AddComponent<Text>();
  text->SetFontSize(40);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color::White());
  text->SetText("HI");
  return rt;
}

class WorldCanvas : public test::XvfbWindowTest {};

TEST_F(WorldCanvas, LandsWhereItsCornersProjectAndNotWhenBehindTheCamera) {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  Camera* camera = eye->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1));
  // Off the axis and turned a little, so a plain overlay placement could not land it right by chance.
  eye->transform()->SetPosition({0, 1, 0});
  eye->transform()->SetEulerAngles({0, 8, 0});
  Board("Ahead", {1.5f, 0.2f, 8}, Color(1, 0, 0, 1));
  Board("Behind", {0, 1, -6}, Color(0, 1, 0, 1));
  hw.Step();

  const test::Capture shot = test::CaptureView(*window, hw.world(), "world-canvas");
  ASSERT_GT(shot.w, 0);
  // Where the board's corners land on the 1080x1920 logical screen.
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (float dx : {-0.5f, 0.5f})
    for (float dy : {-0.5f, 0.5f}) {
      const Vector3 p = camera->WorldToScreenPoint({1.5f + dx, 0.2f + dy, 8});
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  ASSERT_GT(x1 - x0, 40) << "a board large enough to measure";
  auto red = [](const Color32& c) { return c.r > 200 && c.g < 60 && c.b < 60; };
  auto white = [](const Color32& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  auto green = [](const Color32& c) { return c.g > 200 && c.r < 60 && c.b < 60; };
  const float inset = 6;
  const int inside = shot.Count(x0 + inset, y0 + inset, x1 - inset, y1 - inset, [](const Color32&) { return true; });
  const int redInside = shot.Count(x0 + inset, y0 + inset, x1 - inset, y1 - inset, red);
  const int whiteInside = shot.Count(x0 + inset, y0 + inset, x1 - inset, y1 - inset, white);
  EXPECT_GT(redInside + whiteInside, inside * 9 / 10) << "the board fills its projected rect";
  EXPECT_GT(whiteInside, 0) << "its word is drawn on it";
  const int redAll = shot.Count(0, 0, 1080, 1920, red);
  EXPECT_LT(redAll, redInside + (x1 - x0 + y1 - y0) * 2 * 8) << "and nothing of it lands elsewhere";
  EXPECT_EQ(shot.Count(0, 0, 1080, 1920, green), 0) << "a board behind the camera is not drawn";
}

}  // namespace
}  // namespace engine
