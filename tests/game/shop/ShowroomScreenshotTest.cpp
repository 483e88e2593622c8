// The showroom model through the render texture, in a bare screen over the assembled game scene, for the
// body, shoe and item views: each picture is saved and the frame must hold the model's skin.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScene.h"
#include "game/content/ShowroomContent.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/economy/InventoryManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/UnlockUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"

namespace pruxa::test {
namespace {

using ShowroomScreenshot = engine::test::XvfbWindowTest;

// The model's skin as lit on the stage: warm, with more red than blue, unlike the lilac backdrop and clear colour.
bool Skin(const engine::Color32& c) { return c.r > 150 && c.r > c.b + 40 && c.g > 90; }

TEST_F(ShowroomScreenshot, BodyShoeAndItemViewsShowTheModel) {
  BuildGameWorld(hw.world());
  hw.Step();
  engine::GameObject* screen = engine::GameObject::CreateUi("ShowroomTestScreen");
  auto* canvas = screen->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(50);
  auto* scaler = screen->AddComponent<engine::CanvasScaler>();
  scaler->SetMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  canvas->Fit();
  // The 3:4 picture centred on the screen: x 135..945, y 420..1500.
  AddShowroomView(screen->transform(), {0, 0}, {810, 1080});
  ShopShowroomManager* stage = ShopShowroomManager::Instance.Get();
  RenderCameraController* camera = RenderCameraController::Instance.Get();
  ASSERT_TRUE(stage && camera);
  stage->OpenShowRoomCamera(true);
  // Dressed in the player's outfit, as the shop dresses her when it opens.
  ShopShowRoomCharacterManager::Instance->SetExtension(InventoryManager::Instance->GetUserActiveGameState(),
                                                       ShopShowRoomCharacterManager::UseCase::Shop, ItemType::SKIN);

  const struct {
    const char* name;
    std::function<void()> move;
    float y0, y1;  // where in the frame her skin must show
  } views[] = {
      {"showroom-body", [camera] { camera->SetShopBody(true); }, 420, 1500},
      {"showroom-shoe", [camera] { camera->SetShopShoe(); }, 420, 1500},
      {"showroom-item", [camera] { camera->SetShopItem(); }, 420, 1500},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.name);
    v.move();
    hw.StepSeconds(1.0f);  // past the shop tween
    const engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), v.name);
    ASSERT_GT(shot.w, 0);
    EXPECT_GT(shot.Count(135, v.y0, 945, v.y1, Skin), 200) << "no model in the showroom frame";
  }
  engine::Destroy(*screen);
  stage->CloseShowRoomCamera();

  // The unlock offer itself: the model in the offered skin inside its frame (x 135..945, y 500..1580).
  UiLocator::GetUi<UnlockUiController>()->Show(static_cast<ItemId>(102), nullptr, false);
  hw.StepSeconds(1.0f);
  const engine::test::Capture unlock = engine::test::CaptureView(*window, hw.world(), "showroom-unlock");
  EXPECT_GT(unlock.Count(135, 500, 945, 1580, Skin), 200) << "no model in the unlock screen's frame";
}

// The orange cat's fur as lit: strong red, little blue, well below the red in green (unlike her skin).
bool OrangeFur(const engine::Color32& c) { return c.r > 170 && c.b < 90 && c.g + 50 < c.r; }

TEST_F(ShowroomScreenshot, PetStandsBesideHerInTheShopAndComesForwardInTheOffer) {
  BuildGameWorld(hw.world());
  hw.Step();
  engine::GameObject* screen = engine::GameObject::CreateUi("ShowroomTestScreen");
  auto* canvas = screen->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(50);
  auto* scaler = screen->AddComponent<engine::CanvasScaler>();
  scaler->SetMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  canvas->Fit();
  AddShowroomView(screen->transform(), {0, 0}, {810, 1080});
  ShopShowroomManager* stage = ShopShowroomManager::Instance.Get();
  RenderCameraController* camera = RenderCameraController::Instance.Get();
  ASSERT_TRUE(stage && camera);
  stage->OpenShowRoomCamera(true);
  UserActiveGameState outfit = InventoryManager::Instance->GetUserActiveGameState();
  for (ItemInfo& entry : outfit.itemInfoList)
    if (entry.itemType == ItemType::PET) entry.itemId = ItemId::CatOrange;

  const struct {
    const char* name;
    ShopShowRoomCharacterManager::UseCase useCase;
    std::function<void()> move;
  } views[] = {
      {"showroom-pet-shop", ShopShowRoomCharacterManager::UseCase::Shop, [camera] { camera->SetShopPet(); }},
      {"showroom-pet-offer", ShopShowRoomCharacterManager::UseCase::PetOfferUi, [camera] { camera->SetCollectablePet(); }},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.name);
    ShopShowRoomCharacterManager::Instance->SetExtension(outfit, v.useCase, ItemType::PET);
    v.move();
    hw.StepSeconds(1.2f);
    const engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), v.name);
    ASSERT_GT(shot.w, 0);
    EXPECT_GT(shot.Count(135, 420, 945, 1500, OrangeFur), 150) << "no pet in the showroom frame";
  }
  engine::Destroy(*screen);
  stage->CloseShowRoomCamera();
}

}  // namespace
}  // namespace pruxa::test
