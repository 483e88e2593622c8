/*
 * Runs the showroom camera controller and the shop's texture sizer in a headless world and checks
 * what they leave on the transform, the camera and the rect. A test calls camera presets in
 * sequence and steps the world's clock between them, so that tweens progress, finish or get
 * interrupted. Remote settings have to be stored before the controller is created, because it
 * reads its switch at creation. The last test leaves the camera out and checks how a screen height
 * maps to a texture's place and size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopRenderTextureController.h"
#include "game/shop/showroom/ShowRoomManuelRotation.h"
#include "tests/game/shop/ShopFixture.h"

namespace pruxa::test {
namespace {

using engine::Vector3;

// Presets far apart, each field of view its own, so a pose or a field of view names its preset.
RenderCameraPresets Presets() {
  RenderCameraPresets p;
  p.ShopShoePosition = {0, 0.5f, 2};
  p.ShopShoeRotation = {10, 180, 0};
  p.ShopBodyPosition = {0, 1, 5};
  p.ShopBodyRotation = {0, 180, 0};
  p.BodyPosition = {1, 1, 4};
  p.BodyRotation = {5, 170, 0};
  p.BodyPositionNEW = {2, 2, 6};
  p.BodyRotationNEW = {30, 90, 0};
  p.FashionWeekPosition = {-3, 1, 4};
  p.DirectSalesPosition = {0, 3, 9};
  p.ModelsShoePosition = {0, 0.4f, 3};
  // One second with a linear ease makes tween progress equal elapsed time, so the steps below can
  // be read as fractions of the way.
  p.ShopDuration = 1;
  p.ModelsDuration = 1;
  p.ShopEase = engine::Ease::Linear;
  p.DefaultFOV = 40;
  p.FashionWeekFOV = 25;
  p.DirectSalesFOV = 55;
  p.ModelsLevelFOV = 70;
  return p;
}

// The world is the first member, so it exists before the constructor creates objects in it and
// goes last. The two pointers are borrowed from those objects.
struct CameraScene {
  engine::test::HeadlessWorld hw;
  RenderCameraController* cam = nullptr;
  ShowRoomManuelRotation* drag = nullptr;

  explicit CameraScene(bool changeBodyCam = false) {
    // Stored ahead of AddComponent below, or the controller would start with whatever switch value
    // was there before.
    StoreRemote({{"unlock_char_pos", changeBodyCam ? "true" : "false"}});
    drag = engine::GameObject::Create("Drag")->AddComponent<ShowRoomManuelRotation>();
    engine::GameObject* go = engine::GameObject::Create("RenderCamera");
    go->AddComponent<engine::Camera>();
    cam = go->AddComponent<RenderCameraController>();
    cam->Presets = Presets();
  }
  Vector3 Position() const { return cam->transform()->Position(); }
  float Fov() const { return cam->Camera()->FieldOfView(); }
};

TEST(RenderCameraTest, AnInstantPresetDuringATweenStopsItAndItsFieldOfView) {
  CameraScene s;
  s.cam->SetFashionWeek();
  ASSERT_FLOAT_EQ(s.Fov(), 25);
  s.cam->SetShopShoe();  // tweens towards the shoe pose and the default field of view over a second
  EXPECT_EQ(s.drag->LastHint(), 2);
  // Half of the one-second move from z 4 to z 2, so z should be near 3; the bounds merely ask that
  // the move is under way.
  s.hw.StepSeconds(0.5f);
  const Vector3 halfway = s.Position();
  EXPECT_GT(halfway.z, 2.0f);
  EXPECT_LT(halfway.z, 4.0f);
  // The unlock screen opens within the shop's tween: its pose and field of view hold to the end.
  s.cam->SetRewardedBody();
  // Longer than the half second the shoe tween had left: had it survived, the pose would now be z
  // 2 and not the body's z 4.
  s.hw.StepSeconds(1.5f);
  EXPECT_EQ(s.Position(), Vector3(1, 1, 4));
  EXPECT_NEAR(s.cam->transform()->LocalEulerAngles().y, 170, 1e-3);
  EXPECT_FLOAT_EQ(s.Fov(), 40);

  s.cam->SetFashionWeek();
  s.cam->SetModelsShoe();
  // By now the field of view has gone about 0.3 of the way from 25 to 70. The full second after
  // the next preset outlasts the 0.7 s that remained.
  s.hw.StepSeconds(0.3f);
  s.cam->SetFashionWeek();
  s.hw.StepSeconds(1);
  EXPECT_FLOAT_EQ(s.Fov(), 25) << "the models field of view tween did not outlive the next move";

  // Left alone, a tween lands on its pose and field of view.
  s.cam->SetModelsShoe();
  s.hw.StepSeconds(1.2f);
  EXPECT_EQ(s.Position(), Vector3(0, 0.4f, 3));
  EXPECT_FLOAT_EQ(s.Fov(), 70);
}

TEST(RenderCameraTest, FarPlaneAfterTheDirectSalesViewAndTheNextPreset) {
  CameraScene s;
  s.cam->SetDirectSalesBonusLevel();
  EXPECT_FLOAT_EQ(s.cam->Camera()->FarClipPlane(), 120);
  EXPECT_FLOAT_EQ(s.Fov(), 55);
  // Leaving the direct sales view has to bring the far plane back from 120 to 50, or the longer
  // range would carry over into the shop.
  s.cam->SetShopBody(false);
  EXPECT_FLOAT_EQ(s.cam->Camera()->FarClipPlane(), 50);
  EXPECT_EQ(s.drag->LastHint(), 0);
}

TEST(RenderCameraTest, UnlockCameraSwitchIsReadOnceAndItsPoseHoldsForTheSession) {
  CameraScene s(true);
  EXPECT_TRUE(s.cam->ChangeBodyCam());
  StoreRemote({{"unlock_char_pos", "false"}});
  EXPECT_TRUE(s.cam->ChangeBodyCam()) << "read at creation only";
  s.cam->SetUnlockCam();
  // Two rounds show that the replaced position is not used up by the first opening. The yaw stays
  // at 170 and does not become the 90 of BodyRotationNEW.
  for (int opening = 0; opening < 2; ++opening) {
    s.cam->SetShop();
    s.cam->SetRewardedBody();
    EXPECT_EQ(s.Position(), Vector3(2, 2, 6));
    EXPECT_NEAR(s.cam->transform()->LocalEulerAngles().y, 170, 1e-3) << "the rotation is not replaced";
  }
  // A new controller with fresh presets reads the stored "false", so the replaced position of the
  // first scene does not reach it.
  CameraScene restarted;
  restarted.cam->SetRewardedBody();
  EXPECT_EQ(restarted.Position(), Vector3(1, 1, 4));
  EXPECT_FALSE(restarted.cam->ChangeBodyCam());
}

TEST(RenderCameraTest, RenderTextureSwitchAndClearModes) {
  CameraScene s;
  auto texture = std::make_shared<engine::RenderTexture>(64, 64);
  s.cam->UiRenderTexture = engine::AssetHandle<engine::RenderTexture>(texture);
  s.cam->ActivateRenderTexture(true);
  EXPECT_EQ(s.cam->Camera()->TargetTexture(), texture.get());
  // Physical camera properties are switched opposite to the target texture: off while rendering
  // into it, on again once it is released.
  EXPECT_FALSE(s.cam->Camera()->UsePhysicalProperties());
  s.cam->ActivateRenderTexture(false);
  EXPECT_EQ(s.cam->Camera()->TargetTexture(), nullptr);
  EXPECT_TRUE(s.cam->Camera()->UsePhysicalProperties());
  s.cam->SetDSCamera();
  EXPECT_EQ(s.cam->Camera()->ClearFlags(), engine::CameraClearFlags::Skybox);
  s.cam->ResetDSCamera();
  EXPECT_EQ(s.cam->Camera()->ClearFlags(), engine::CameraClearFlags::SolidColor);
}

TEST(RenderCameraTest, ShopTextureFollowsTheScreenHeight) {
  // Between the two configs the values are interpolated by height. 2178 is halfway, (2178 - 1920)
  // / (2436 - 1920) = 0.5, giving y 150 and size 900; 3000 is past the taller config and stays at
  // its values.
  const struct {
    int height;
    float y, size;
  } cases[] = {{1920, 100, 800}, {2178, 150, 900}, {2436, 200, 1000}, {3000, 200, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    engine::test::HeadlessWorld hw;
    engine::Screen::SetSize(1080, c.height);
    auto tall = std::make_unique<ShopTextureConfig>(), shortScreen = std::make_unique<ShopTextureConfig>();
    shortScreen->PositionY = 100;
    shortScreen->Size = 800;
    tall->PositionY = 200;
    tall->Size = 1000;
    engine::GameObject* go = engine::GameObject::CreateUi("ShopTexture");
    go->SetActive(false);  // the configs are set before it wakes, as an editor would
    auto* sizer = go->AddComponent<ShopRenderTextureController>();
    sizer->RenderTexture1920 = shortScreen.get();
    sizer->RenderTexture2436 = tall.get();
    go->SetActive(true);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, c.y);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, c.size);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, c.size);
  }
}

}  // namespace
}  // namespace pruxa::test
