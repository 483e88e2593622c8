/*
 * Checks that the offer screens set up the shared showroom when shown and put it back when hidden.
 * Both tests build the whole game world and reach the screens through UiLocator, then look at the
 * stage's objects, the model's animator and the render camera. The first runs five screens in a
 * row on one stage, so whatever one leaves behind can upset the next. The second covers the jewel
 * screen when a pickup is present in the level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/assets/Resources.h"
#include "game/content/GameScene.h"
#include "game/content/OfferPickupContent.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/CollectableOfferUiController.h"
#include "game/ui/offers/FashionLeagueOfferUiController.h"
#include "game/ui/offers/JewelOfferUIController.h"
#include "game/ui/offers/PetOfferUiController.h"
#include "game/ui/offers/UnlockUiController.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::Vector3;

// A null reference counts as inactive, so EXPECT_FALSE on this also holds for an object that is
// not there.
bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }

// Each offer screen of the assembled game scene stages the showroom as it opens and closes it as it hides.
TEST(OfferShowroomTest, EachOfferScreenOpensDressesPosesAndClosesTheShowroom) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  hw.Step();
  ShopShowroomManager* stage = ShopShowroomManager::Instance.Get();
  RenderCameraController* camera = RenderCameraController::Instance.Get();
  // The pointers are used without further checks below, so the test has to stop here if one is
  // null.
  ASSERT_TRUE(stage && camera && ShopShowRoomCharacterManager::Instance);
  ASSERT_FALSE(stage->IsCameraOpen()) << "closed until a screen opens it";
  engine::Animator* animator = stage->Character->GetComponent<engine::Animator>();

  FashionLeagueData league;
  league.RemoteData.name = "PARIS";
  // Each row gives a screen's calls and the stage it expects. The preset is a pointer to a member,
  // so the position is read from the camera's own presets at check time. The jewel row has null
  // for pose and preset because it shows no model, and those two checks are then skipped.
  const struct {
    const char* name;
    std::function<void()> show, hide;
    const char* pose;
    Vector3 RenderCameraPresets::*preset;
    bool platform, character, background, fashionWeek;
  } screens[] = {
      {"unlock", [] { UiLocator::GetUi<UnlockUiController>()->Show(static_cast<ItemId>(102), nullptr, false); },
       [] { UiLocator::GetUi<UnlockUiController>()->Hide(); }, "RewardedBody", &RenderCameraPresets::BodyPosition,
       false, true, false, false},
      {"heel", [] { UiLocator::GetUi<CollectableOfferUiController>()->Show(ItemId::ShopItem_14, nullptr, false); },
       [] { UiLocator::GetUi<CollectableOfferUiController>()->Hide(); }, "RewardedShoe",
       &RenderCameraPresets::CollectableItemShoesPosition, true, true, true, false},
      {"pet", [] { UiLocator::GetUi<PetOfferUiController>()->Show(ItemId::DogBlack, nullptr); },
       [] { UiLocator::GetUi<PetOfferUiController>()->Hide(); }, "RewardedPet", &RenderCameraPresets::CollectablePetPosition,
       true, true, true, false},
      {"league", [&league] { UiLocator::GetUi<FashionLeagueOfferUiController>()->Show(league, nullptr); },
       [] { UiLocator::GetUi<FashionLeagueOfferUiController>()->Hide(); }, "ShopBody",
       &RenderCameraPresets::FashionWeekPosition, true, true, false, true},
      {"jewel", [] { UiLocator::GetUi<JewelOfferUIController>()->Show(ItemId::ShopItem_302, nullptr, false); },
       [] { UiLocator::GetUi<JewelOfferUIController>()->Hide(); }, nullptr, nullptr, true, false, false, false},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.name);
    s.show();
    // The stage is checked one frame after the screen is shown.
    hw.Step();
    EXPECT_TRUE(stage->IsCameraOpen());
    EXPECT_EQ(Active(stage->CylinderPlatform), s.platform);
    EXPECT_EQ(Active(stage->Character), s.character);
    EXPECT_EQ(Active(stage->CollectableBackground), s.background);
    EXPECT_EQ(Active(stage->FashionWeekBackground), s.fashionWeek);
    if (s.pose) {
      EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName(s.pose));
    }
    if (s.preset) {
      EXPECT_EQ(camera->transform()->Position(), camera->Presets.*s.preset);
    }
    s.hide();
    // Closing gets half a second before the camera is checked. The platform must then be active
    // again even after "unlock", which had switched it off, since "heel" comes next and needs it.
    hw.StepSeconds(0.5f);
    EXPECT_FALSE(stage->IsCameraOpen());
    EXPECT_TRUE(Active(stage->CylinderPlatform)) << "the platform is back for the next screen";
    EXPECT_FALSE(Active(stage->CollectableBackground));
    EXPECT_FALSE(Active(stage->FashionWeekBackground));
  }
  // The jewel row is the last one and hides the model, so this checks that hiding its screen
  // restored it. The loop itself does not check the model after a hide.
  EXPECT_TRUE(Active(stage->Character)) << "the jewel offer brings the model back";
  // The menu's level carries no jewel pickup: the jewel view is left out, and nothing breaks.
  hw.ExpectLog(engine::LogLevel::Warning, "jewel view of ShopItem_302 skipped");
}

// The level's jewel pickup stands on the showroom's turntable in its record's showroom pose, without the model.
TEST(OfferShowroomTest, JewelOfferPutsTheLevelsJewelPickupOnTheStand) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  hw.Step();
  engine::GameObject* pickup = engine::Instantiate(*engine::Resources::Load<engine::Template>(OfferPickupPaths::kInGameJewel));
  // The pickup starts switched off, so finding it active later proves that showing the offer
  // turned it on.
  pickup->SetActive(false);
  hw.Step();
  ShopShowroomManager* stage = ShopShowroomManager::Instance.Get();
  UiLocator::GetUi<JewelOfferUIController>()->Show(ItemId::ShopItem_20, nullptr, false);
  hw.Step();
  EXPECT_FALSE(stage->Character->ActiveSelf());
  EXPECT_TRUE(pickup->ActiveSelf());
  // Sharing the model's parent puts the pickup where the model stood, so the local position of 1.2
  // up is measured from the same origin.
  EXPECT_EQ(pickup->transform()->Parent(), stage->Character->transform()->Parent());
  EXPECT_EQ(pickup->transform()->LocalPosition(), Vector3(0, 1.2f, 0));
  RenderCameraController* camera = RenderCameraController::Instance.Get();
  // This covers the camera position that the jewel row of the table above leaves out.
  EXPECT_EQ(camera->transform()->Position(), camera->Presets.CollectableItemJewelPosition);
  UiLocator::GetUi<JewelOfferUIController>()->Hide();
  // One frame is enough for the pickup and the model to change back; the camera's closing is not
  // checked here.
  hw.Step();
  EXPECT_FALSE(pickup->ActiveSelf()) << "the pickup is switched off again";
  EXPECT_TRUE(stage->Character->ActiveSelf());
}

}  // namespace
}  // namespace pruxa::test
