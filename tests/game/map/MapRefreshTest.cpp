/*
 * Builds the game world without a screen, plants a pet and a jewel on the current map, and asks
 * the map manager for an update. The jewel's model acts as the probe: when the refresh reaches it,
 * it samples the pet's state and then throws. The remote config must be filled before the world is
 * built, and both objects must exist before the update. The test then reads the probe's flag and
 * the error log.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/RemoteConfig.h"
#include "game/economy/InventoryManager.h"
#include "game/gameplay/pet/InGameCollectablePet.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/shop/ShopExtension.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// A jewel model whose refresh fails; it notes whether the map's pet had been re-checked by then.
class FailingJewelModel : public ShopExtension {
  ENGINE_TYPE(FailingJewelModel)
 public:
  engine::Ref<engine::GameObject> pet;
  bool petCheckedFirst = false;
  void CheckItemId(pruxa::ItemId) override {
    // The test switches the pet on beforehand, so finding it inactive here means the pet check has
    // already run. The sample has to come before the throw, or the flag would stay false.
    petCheckedFirst = pet && !pet->ActiveSelf();
    throw std::runtime_error("jewel model lost");
  }
};

// The outfit refresh re-checks the collectable pet before the jewel, and a failing jewel refresh is logged
// through the crash-report logger without stopping the update.
TEST(MapRefreshTest, ThePetIsCheckedBeforeTheJewelAndAJewelFailureIsLogged) {
  engine::test::HeadlessWorld hw;
  nlohmann::json doc = {{"data",
                         {{"keys", {"jewel_rewarded_order_v" + engine::Application::Version()}}, {"values", {"-1"}}}}};
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump(), "test"));
  BuildGameWorld(hw.world());
  hw.Step();
  engine::Transform* map = MapManager::Instance->CurrentMap();
  ASSERT_NE(map, nullptr);
  // A jewel already on the map could be refreshed in place of the planted one, and the probe would
  // not be called.
  ASSERT_EQ(map->gameObject()->GetComponentInChildren<InGameJewel>(true), nullptr) << "level 1 has no jewel of its own";

  engine::GameObject* pet = map->gameObject()->GetComponentInChildren<InGameCollectablePet>(true)
                                ? map->gameObject()->GetComponentInChildren<InGameCollectablePet>(true)->gameObject()
                                : nullptr;
  if (!pet) {
    pet = engine::GameObject::Create("Pet", map);
    pet->AddComponent<InGameCollectablePet>();
  }
  pet->SetActive(true);
  engine::GameObject* jewel = engine::GameObject::Create("Jewel", map);
  auto* model = engine::GameObject::Create("Model", jewel->transform())->AddComponent<FailingJewelModel>();
  model->TypeId = ItemType::NECKLACE;
  model->pet = pet;
  jewel->AddComponent<InGameJewel>();

  // Drops what building the world logged, so the expected error must come from the update.
  hw.log().Clear();
  MapManager::Instance->UpdateMap(InventoryManager::Instance->GetUserActiveGameState(), false);
  EXPECT_TRUE(model->petCheckedFirst) << "pets are off, so the pet check hides the offered pet first";
  hw.ExpectLog(engine::LogLevel::Error, "[PXLogging] CheckJewelCollectable Failed Level:0:jewel model lost:");
  // The config is a singleton that outlives this test, so its keys are removed for the tests that
  // follow.
  RemoteConfig::GetInstance().Clear();
}

}  // namespace
}  // namespace pruxa::test
