#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/MapManager.h"
#include "game/core/GameManager.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// The game scene, headless, with a record of the level events in the order they were raised.
class LevelEndTest : public ::testing::Test {
 public:
  void SetUp() override;
  // Applies remote settings; versioned ones get this build's version suffix.
  using Settings = std::vector<std::pair<std::string, std::string>>;
  static void Remote(const Settings& values, const Settings& versioned = {});
  // Builds the game scene and runs its first frame (the start-up chain builds the first level). The named
  // screens are left out of the screen table, so the chains find them nowhere.
  void Boot(const std::vector<std::string>& withoutScreens = {});
  // The player's first tap on the built level.
  void TapToStart();
  GameManager& Game() { return *GameManager::Instance; }
  int Count(const std::string& event) const;
  std::string MapName() const;
  // Transactions go to the analytics client, which this scene does not have: each one logs a dropped line.
  int Transactions();
  // The fail screen's try again, once the fail chain has opened it.
  void Retry();
  // The win screen's plain exit, once its delay has passed.
  void LoseIt();
  // A screen placed under the locator, so the chains find it.
  template <class T>
  T* AddScreen() {
    engine::GameObject* go = engine::GameObject::Create(T::StaticTypeName(), UiLocator::Instance->transform());
    return go->template AddComponent<T>();
  }
  // The character's sensor, for touching level objects directly.
  Interactor& Sensor();

  engine::test::HeadlessWorld hw;
  std::vector<std::string> events;
  engine::GameObject* sensor_ = nullptr;
  std::unique_ptr<UiDataSourceList> table_;
};

}  // namespace pruxa::test
