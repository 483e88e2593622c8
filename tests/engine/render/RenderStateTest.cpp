/*
 * Covers rendering state that is shared by a whole world or the whole program: fog and sky
 * settings, the lists of active renderers and lights, the active render target and the quality
 * level. Each test starts a HeadlessWorld and changes state through static setters or components.
 * It then reads the result back through the matching getter or through the world's RenderSystem.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

TEST(RenderSettings, BelongToTheWorldAndStartFromDefaults) {
  // Created outside the inner block so that it outlives the first world. The missing skybox in the
  // second world then comes from fresh settings and not from a material that died.
  auto sky = std::make_shared<Material>("Sky", "Skybox/Gradient");
  {
    HeadlessWorld hw;
    EXPECT_FALSE(RenderSettings::Fog());
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::Red());
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight(Color::Green());
    DynamicGI::UpdateEnvironment();
    DynamicGI::UpdateEnvironment();
    EXPECT_TRUE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::FogColor(), Color::Red());
    EXPECT_EQ(RenderSettings::FogMode(), FogMode::Linear);
    EXPECT_EQ(RenderSettings::Skybox(), sky.get());
    // The ambient light is read back here under another name, so in flat mode the two share one
    // colour.
    EXPECT_EQ(RenderSettings::AmbientSkyColor(), Color::Green());
    EXPECT_EQ(DynamicGI::UpdateEnvironmentCount(), 2);
  }
  // The first world has ended with its block, so the two never exist together and these settings
  // start from the defaults.
  HeadlessWorld next;
  EXPECT_FALSE(RenderSettings::Fog());
  EXPECT_EQ(RenderSettings::Skybox(), nullptr);
  EXPECT_EQ(RenderSettings::AmbientMode(), AmbientMode::Skybox);
  EXPECT_EQ(DynamicGI::UpdateEnvironmentCount(), 0);
}

TEST(RenderSystem, ListsWhatIsEnabledOnActiveObjects) {
  HeadlessWorld hw;
  auto* a = GameObject::Create("A");
  auto* ra = a->AddComponent<MeshRenderer>();
  auto* sprite = GameObject::Create("B")->AddComponent<SpriteRenderer>();
  auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
  auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
  lamp->SetType(LightType::Point);
  auto& rs = hw.world().System<RenderSystem>();
  // Both kinds of renderer share one list, in the order they were enabled. The sun was given no
  // type, so a new light is directional.
  EXPECT_EQ(rs.Renderers(), (std::vector<Renderer*>{ra, sprite}));
  EXPECT_EQ(Light::FirstDirectional(), sun);

  a->SetActive(false);
  sun->SetEnabled(false);
  EXPECT_EQ(rs.Renderers(), (std::vector<Renderer*>{sprite}));
  // The lamp is still enabled but is a point light, so it does not take the sun's place.
  EXPECT_EQ(Light::FirstDirectional(), nullptr);
  EXPECT_EQ(rs.Lights(), (std::vector<Light*>{lamp}));
  a->SetActive(true);
  // Coming back puts a renderer at the end of the list, unlike Camera::Main, which goes by
  // creation order.
  EXPECT_EQ(rs.Renderers(), (std::vector<Renderer*>{sprite, ra}));
}

TEST(RenderSystem, ReadPixelsHeadlessCopiesTheClearColourOfTheActiveTarget) {
  HeadlessWorld hw;
  auto target = std::make_shared<RenderTexture>(8, 8);
  auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->SetTargetTexture(target);
  cam->SetBackgroundColor(Color::Red());

  Texture2D shot(4, 4);
  // The active target decides where pixels are read from. The red comes from the background colour
  // of the camera that renders into it.
  RenderTexture::SetActive(target.get());
  // The area runs from 6 to 10 on an 8 pixel source, so only columns and rows 6 and 7 exist. They
  // land at 0 and 1, and the pixel at 2, 2 keeps its old value.
  shot.ReadPixels(Rect(6, 6, 4, 4), 0, 0);  // only 2x2 of it lies on the source
  EXPECT_EQ(shot.GetPixel(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(shot.GetPixel(1, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(shot.GetPixel(2, 2), Color32(0, 0, 0, 0));
  shot.Apply();
  EXPECT_EQ(shot.ApplyCount(), 1);

  target.reset();
  // The camera has to let go of the texture as well before it is freed. Being the active target
  // does not keep it alive.
  cam->SetTargetTexture(nullptr);
  EXPECT_EQ(RenderTexture::Active(), nullptr) << "a freed texture reads as the screen";
}

TEST(QualitySettings, ThreeLevelsWithTheLowestLast) {
  HeadlessWorld hw;
  EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"High", "Medium", "Low"}));
  EXPECT_EQ(QualitySettings::Level(), 0);
  EXPECT_TRUE(QualitySettings::Multisampling());
  // Levels outside the range are clamped: with three levels, 7 becomes 2, the lowest quality, and
  // -1 becomes 0, the highest.
  QualitySettings::SetLevel(7);
  EXPECT_EQ(QualitySettings::Level(), 2);
  EXPECT_FALSE(QualitySettings::Multisampling());
  QualitySettings::SetLevel(-1);
  EXPECT_EQ(QualitySettings::Level(), 0);
}

}  // namespace
