// The simplified shop's room page on the assembled game scene: the worn model's room at level 1 under its upgrade
// screen, then at level 5; each picture is saved and must hold the room's pieces and the screen's texts.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/content/GameScene.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ModelSerializable.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/rooms/RoomUpgradeUiController.h"
#include "game/shop/screen/ShopManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"

namespace pruxa::test {
namespace {

using RoomScreenshot = engine::test::XvfbWindowTest;

// The screen's white texts (the room's name on its ribbon, the button labels).
bool White(const engine::Color32& c) { return c.r > 240 && c.g > 240 && c.b > 240; }
// The teal of Emma's furniture (sofa and shelves), which nothing else in her room or on her has.
bool Teal(const engine::Color32& c) { return c.g > c.r + 30 && c.b > c.r + 15 && c.g > 80; }

TEST_F(RoomScreenshot, RoomAtLevelsOneAndFiveUnderItsUpgradeScreen) {
  const std::string key = RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::IS_V2_SIMPLIFIED, true);
  RemoteConfig::GetInstance().Init(nlohmann::json{{"data", {{"keys", {key}}, {"values", {"true"}}}}}.dump(), "test");
  BuildGameWorld(hw.world());
  hw.Step();
  ModelSerializable* model = InventoryManager::Instance->GetSelectedModel();
  ASSERT_NE(model, nullptr);
  model->SetModelLevel(1, true);
  IntroUiController* intro = UiLocator::GetUi<IntroUiController>();
  ASSERT_TRUE(intro && intro->ModelsPageButton);
  intro->ModelsPageButton->onClick.Raise();
  hw.StepSeconds(1.5f);
  ShopManager::Instance->InternalPageClick(ItemType::ROOM);
  hw.StepSeconds(2.0f);  // the room camera's move and the fog's
  ASSERT_TRUE(UiLocator::GetUi<RoomUpgradeUiController>()->IsShown());

  // The picture of the room (x 150..930, y up 830..1870) and the name ribbon (x 20..500, y 440..620).
  const engine::test::Capture one = engine::test::CaptureView(*window, hw.world(), "room-level1");
  ASSERT_GT(one.w, 0);
  EXPECT_GT(one.Count(20, 440, 500, 620, White), 150) << "no room name on the ribbon";
  // Above the rug (y up 1050..1750) no furniture yet.
  EXPECT_LT(one.Count(0, 1050, 1080, 1750, Teal), 200) << "furniture before its level";

  model->SetModelLevel(5, true);
  RoomManager::Instance->SetRoom(model->GetRoomId(), 5, false, false);
  UiLocator::GetUi<RoomUpgradeUiController>()->SetTexts();
  UiLocator::GetUi<RoomUpgradeUiController>()->InitButtons();
  hw.StepSeconds(1.5f);
  const engine::test::Capture five = engine::test::CaptureView(*window, hw.world(), "room-level5");
  EXPECT_GT(five.Count(0, 1050, 1080, 1750, Teal), 5000) << "the level 5 pieces are not there";
  EXPECT_GT(five.Count(280, 230, 800, 390, White), 300) << "no MAX LEVEL label";
  RemoteConfig::GetInstance().Clear();
}

}  // namespace
}  // namespace pruxa::test
