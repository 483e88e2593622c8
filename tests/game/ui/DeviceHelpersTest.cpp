/*
 * Checks three small device helpers: scaling between a reference and the real screen size, the
 * panel that shows version and frame rate, and the copying of a render texture to a plain one.
 * Each test sets the global state its helper reads, such as screen size, version or active target,
 * and then compares the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FpsPanelController.h"
#include "game/core/InputNormalizer.h"
#include "game/core/Utility.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;

TEST(InputNormalizerTest, ReferenceOverScreenAndBack) {
  engine::test::HeadlessWorld hw;
  struct Case {
    int width, height;
    engine::Vector2 normalizer;
    float widthRatio, heightRatio;
  };
  // GetNormalizer divides reference by screen, while the other two divide screen by reference. At
  // 2160x1920 the width gives 1080 / 2160 = 0.5 one way and 2 the other, and the height stays 1.
  for (const Case& c : {Case{1080, 1920, {1, 1}, 1, 1}, Case{540, 960, {2, 2}, 0.5f, 0.5f},
                        Case{1440, 2560, {0.75f, 0.75f}, 4.0f / 3, 4.0f / 3}, Case{2160, 1920, {0.5f, 1}, 2, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetSize(c.width, c.height);
    EXPECT_EQ(InputNormalizer::GetNormalizer(1080, 1920), c.normalizer);
    EXPECT_FLOAT_EQ(InputNormalizer::GetWithNormalizer(1080), c.widthRatio);
    EXPECT_FLOAT_EQ(InputNormalizer::GetHeightNormalizer(1920), c.heightRatio);
  }
}

TEST(FpsPanelTest, VersionOnEnableAndTheLastFramesRate) {
  engine::test::HeadlessWorld hw;
  engine::Application::SetVersion("2.5.1");
  GameObject* panel = GameObject::CreateUi("FpsPanel");
  // Kept inactive until both text fields are set, because the version is written when the panel is
  // enabled.
  panel->SetActive(false);
  auto* fps = panel->AddComponent<FpsPanelController>();
  fps->VersionText = GameObject::CreateUi("Version", panel->transform())->AddComponent<engine::Text>();
  fps->FpsText = GameObject::CreateUi("Fps", panel->transform())->AddComponent<engine::Text>();
  panel->SetActive(true);
  EXPECT_EQ(fps->VersionText->text(), "v2.5.1");
  struct Case {
    float frame;
    const char* shown;
  };
  // The rate is truncated; a frame of no time is taken at the engine's shortest frame.
  for (const Case& c : {Case{0.02f, "FPS: 50"}, Case{0.03f, "FPS: 33"}, Case{0.25f, "FPS: 4"}, Case{2.0f, "FPS: 0"},
                        Case{0.0f, "FPS: 100000"}}) {
    SCOPED_TRACE(c.frame);
    hw.SetFrameTime(c.frame);
    hw.Step();
    EXPECT_EQ(fps->FpsText->text(), c.shown);
  }
}

TEST(UtilityTest, RenderTextureCopyKeepsTheActiveTarget) {
  engine::test::HeadlessWorld hw;
  auto source = std::make_shared<engine::RenderTexture>(6, 4);
  auto other = std::make_shared<engine::RenderTexture>(2, 2);
  auto* camera = GameObject::Create("Cam")->AddComponent<engine::Camera>();
  camera->SetTargetTexture(source);
  camera->SetBackgroundColor(engine::Color::Green());
  // Makes a different texture active, so that a copy which leaves its source active is noticed at
  // the end.
  engine::RenderTexture::SetActive(other.get());

  // No frame is stepped before this, yet the camera's green background must already be in the
  // copy.
  std::shared_ptr<engine::Texture2D> copy = Utility::ConvertRenderTextureToTexture(*source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Width(), 6);
  EXPECT_EQ(copy->Height(), 4);
  EXPECT_EQ(copy->GetPixel(0, 0), engine::Color32(0, 255, 0, 255));
  // The corner opposite (0, 0) in a 6x4 texture, so a copy that is cut short would fail here.
  EXPECT_EQ(copy->GetPixel(5, 3), engine::Color32(0, 255, 0, 255));
  EXPECT_EQ(copy->ApplyCount(), 1);
  EXPECT_EQ(engine::RenderTexture::Active(), other.get());
}

}  // namespace
}  // namespace pruxa::test
