/*
 * Runs the game scene headless for the level-end tests, keeping the names of five level events in
 * the order they are raised. SetUp subscribes before Boot builds the world, and settings that
 * start-up should see have to go through Remote before Boot. The remaining helpers act as the
 * player: they start a level, then step frames until an end screen is ready and raise its button's
 * click.
 */
#include "tests/game/levelend/LevelEndFixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "game/content/GameScene.h"
#include "game/core/MapManager.h"
#include "game/core/RemoteConfig.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/levelend/WinUiController.h"

namespace pruxa::test {

void LevelEndTest::SetUp() {
  // The handlers keep the name pointer rather than a copy, so record must be given strings that
  // outlive the fixture, such as literals.
  auto record = [this](const char* name) { return [this, name] { events.push_back(name); }; };
  GameManager::OnLevelInitialized.Add(record("OnLevelInitialized"));
  VurnGameManager::OnLevelStart.Add(record("OnLevelStart"));
  GameManager::OnLevelEnded.Add(record("OnLevelEnded"));
  VurnGameManager::OnLevelComplete.Add(record("OnLevelComplete"));
  VurnGameManager::OnLevelFail.Add(record("OnLevelFail"));
}

void LevelEndTest::Remote(const Settings& values, const Settings& versioned) {
  nlohmann::json keys = nlohmann::json::array(), vals = nlohmann::json::array();
  // Keys and values are parallel arrays, so each pair pushes to both and keeps the same index.
  for (const auto& [k, v] : values) {
    keys.push_back(k);
    vals.push_back(v);
  }
  for (const auto& [k, v] : versioned) {
    keys.push_back(k + "_v" + engine::Application::Version());
    vals.push_back(v);
  }
  nlohmann::json doc = {{"data", {{"keys", keys}, {"values", vals}}}};
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump(), "test"));
}

void LevelEndTest::Boot(const std::vector<std::string>& withoutScreens) {
  BuildGameWorld(hw.world());
  if (!withoutScreens.empty()) {
    // The table is filtered into a copy, and table_ keeps it alive because the locator is handed
    // only its address. The swap comes before the first frame, when the start-up chain runs.
    table_ = engine::DataAsset::CreateInstance<UiDataSourceList>();
    for (const UiDataSource& row : UiLocator::Instance->UiDataSourceList->DataList)
      if (std::find(withoutScreens.begin(), withoutScreens.end(), row.TypeName) == withoutScreens.end())
        table_->DataList.push_back(row);
    UiLocator::Instance->UiDataSourceList = table_.get();
  }
  hw.Step();
}

void LevelEndTest::Retry() {
  FailUiController* fail = UiLocator::GetUi<FailUiController>();
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_NE(fail, nullptr);
  ASSERT_TRUE(hw.StepUntil([&] { return fail->IsShown(); }, 200)) << "the fail chain opens its screen";
  fail->TryAgainButton->onClick.Raise();
}

void LevelEndTest::LoseIt() {
  WinUiController* win = UiLocator::GetUi<WinUiController>();
  ASSERT_NE(win, nullptr);
  // The screen has to be open already; only its exit button is waited for.
  ASSERT_TRUE(win->IsShown());
  ASSERT_TRUE(hw.StepUntil([&] { return win->NextButton->gameObject()->ActiveSelf(); }, 360));
  win->NextButton->onClick.Raise();
}

void LevelEndTest::TapToStart() {
  hw.Tap({200, 300});
  if (!Game().IsPlaying) Game().StartLevel();  // the tap to start arms itself once per build
  ASSERT_TRUE(Game().IsPlaying);
}

int LevelEndTest::Count(const std::string& event) const {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

std::string LevelEndTest::MapName() const {
  engine::Transform* map = MapManager::Instance ? MapManager::Instance->CurrentMap() : nullptr;
  return map ? map->gameObject()->Name() : std::string();
}

int LevelEndTest::Transactions() {
  // Counts over the whole log, so a test interested in one action subtracts a count taken before
  // it.
  return hw.log().Count(engine::LogLevel::Warning, "dropped a transaction");
}

Interactor& LevelEndTest::Sensor() {
  if (!sensor_) {
    sensor_ = engine::GameObject::Create("Interactor");
    sensor_->AddComponent<Interactor>();
  }
  return *sensor_->GetComponent<Interactor>();
}

}  // namespace pruxa::test
