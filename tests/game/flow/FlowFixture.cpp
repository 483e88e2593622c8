/*
 * Implements the fixture's steps: SetUp records level events by name, Remote turns settings into a
 * configuration document, Boot builds the scene and ChainSteps reads the start-up order back from
 * the log.
 */
#include "tests/game/flow/FlowFixture.h"

#include <nlohmann/json.hpp>

#include "game/content/GameScene.h"
#include "game/core/GameManager.h"

namespace pruxa::test {

// The listeners go in before Boot, whose first frame already raises OnLevelInitialized.
void FlowTest::SetUp() {
  auto record = [this](const char* name) { return [this, name] { events.push_back(name); }; };
  GameManager::OnLevelInitialized.Add(record("OnLevelInitialized"));
  GameManager::OnLevelStarted.Add(record("OnLevelStarted"));
  VurnGameManager::OnLevelStart.Add(record("OnLevelStart"));
  GameManager::OnLevelEnded.Add(record("OnLevelEnded"));
  VurnGameManager::OnLevelComplete.Add(record("OnLevelComplete"));
  VurnGameManager::OnLevelFail.Add(record("OnLevelFail"));
  GameManager::OnCheckpoint.Add(record("OnCheckpoint"));
  GameManager::OnLevelSkipped.Add(record("OnLevelSkipped"));
}

// Keys and values are parallel arrays, so each key and its value must be pushed together.
void FlowTest::Remote(const Settings& values, const Settings& versioned) {
  nlohmann::json keys = nlohmann::json::array(), vals = nlohmann::json::array();
  for (const auto& [k, v] : values) {
    keys.push_back(k);
    vals.push_back(v);
  }
  for (const auto& [k, v] : versioned) {
    keys.push_back(Versioned(k));
    vals.push_back(v);
  }
  nlohmann::json doc = {{"data", {{"keys", keys}, {"values", vals}}}};
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump(), "test"));
}

void FlowTest::Boot() {
  BuildGameWorld(hw.world());
  hw.Step();
}

// Keeps the log lines that begin with the tag, since rfind from position 0 matches at the start
// alone, and cuts the tag off.
std::vector<std::string> FlowTest::ChainSteps() {
  std::vector<std::string> steps;
  const std::string tag = "[GameFlow] ";
  for (const auto& e : hw.log().Entries())
    if (e.message.rfind(tag, 0) == 0) steps.push_back(e.message.substr(tag.size()));
  return steps;
}

}  // namespace pruxa::test
