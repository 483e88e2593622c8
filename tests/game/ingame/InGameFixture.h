#pragma once
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// One object of a level record: its type and key in the level parts' table, where it stands, its data.
struct Placed {
  int type, key;
  float x, z;
  std::string data;
};

// The runway every test level starts with: a start piece, straight pieces to z 40 and the city; the finish
// line and the podium close it unless a test wants her to stay on the runway.
inline std::vector<Placed> Runway(bool finish = true) {
  std::vector<Placed> parts = {{1, 2, 0, 0, ""}, {1, 1, 0, 10, ""}, {1, 1, 0, 20, ""}, {1, 3, 0, 30, ""},
                               {4, 1, 0, 0, ""}};
  if (finish) {
    parts.push_back({2, 40, 0, 34, ""});
    parts.push_back({2, 41, 0, 40, ""});
  }
  return parts;
}

// The level list JSON of one level made of `parts` (the shipped templates).
inline std::string LevelList(const std::string& name, const std::vector<Placed>& parts) {
  nlohmann::json objects = nlohmann::json::array();
  for (const Placed& p : parts)
    objects.push_back({{"Type", p.type},
                       {"Key", p.key},
                       {"ObjectData", p.data},
                       {"Transform",
                        {{"position", {{"x", p.x}, {"y", 0}, {"z", p.z}}},
                         {"rotation", {{"x", 0}, {"y", 0}, {"z", 0}, {"w", 1}}},
                         {"scale", {{"x", 1}, {"y", 1}, {"z", 1}}}}}});
  nlohmann::json level = {{"originalLevelNum", -1}, {"lName", name}, {"Objects", objects}};
  return nlohmann::json{{"Levels", nlohmann::json::array({level})}}.dump();
}

// The game scene, headless, playing a level record built in the test from the shipped templates.
class InGameTest : public ::testing::Test {
 public:
  using Settings = std::vector<std::pair<std::string, std::string>>;
  // Remote settings as the service delivers them; versioned ones get this build's version suffix.
  static void Remote(const Settings& values, const Settings& versioned = {}) {
    nlohmann::json keys = nlohmann::json::array(), vals = nlohmann::json::array();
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
  // Plays `parts` as the only level, at the saved level index `savedLevel`; builds the scene and its first frame.
  void Boot(const std::vector<Placed>& parts, int savedLevel = 0, const Settings& versioned = {}) {
    Settings values = {{"serialized_level_list", LevelList("TestLevel", parts)}};
    Remote(values, versioned);
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, savedLevel);
    BuildGameWorld(hw.world());
    hw.Step();
  }
  GameManager& Game() { return *GameManager::Instance; }
  engine::GameObject* Character() const {
    return CharacterManager::Instance ? CharacterManager::Instance->Character() : nullptr;
  }
  engine::GameObject& Map() const { return *MapManager::Instance->CurrentMap()->gameObject(); }
  template <class T>
  T* InMap(bool inactive = true) const {
    return Map().GetComponentInChildren<T>(inactive);
  }
  void Start() {
    hw.Tap({540, 900});
    if (!Game().IsPlaying) Game().StartLevel();  // the tap to start arms itself once per build
    ASSERT_TRUE(Game().IsPlaying);
  }
  // Runs the level until she has walked past `z`.
  bool WalkTo(float z, int maxFrames = 900) {
    return hw.StepUntil([&] { return Character() && Character()->transform()->Position().z > z; }, maxFrames);
  }

  engine::test::HeadlessWorld hw;
};

}  // namespace pruxa::test
