/*
 * Provides the scene that the map tests build levels in, with helpers for remote values and level
 * records. Boot must run before Build: it creates the stub game manager, the pools and the map
 * manager, and Build then hands a level to SpawnMap. The managers are reached through static
 * Instance pointers, which MapScene clears when it ends.
 */
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SerializedObjectPoolManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// A game manager whose level and level kind the test sets; it never wakes, so no start-up chain runs.
class StubGameManager : public GameManager {
 public:
  int level = 0;
  int GetLevel() override { return level; }
  void SetKind(bool challenge, bool fashionWeek) {
    isChallengeLevel_ = challenge;
    isFashionLevel_ = fashionWeek;
  }
};

inline void StoreRemote(const std::vector<std::pair<std::string, std::string>>& pairs) {
  // The pairs are split into two parallel arrays. Explicit arrays keep both as [] rather than null
  // when no pairs are given.
  nlohmann::json doc = {{"tag", "test"},
                        {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (auto& [k, v] : pairs) {
    doc["data"]["keys"].push_back(k);
    doc["data"]["values"].push_back(v);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

inline std::string Versioned(RemoteKey key) { return RemoteConfigUtility::GetInstance().GetQuilmKey(key, true); }

// Rotation and scale keep their defaults, and an empty data string means the object carries no
// level data.
inline ObjectSerializable Place(ObjectType type, int key, engine::Vector3 at, std::string data = "") {
  ObjectSerializable o;
  o.Type = type;
  o.Key = key;
  o.Transform.position = at;
  o.ObjectData = std::move(data);
  return o;
}

// A headless game scene with pools over the given tables, a map manager and a stub game manager.
struct MapScene {
  // Declared first, because poolRoot's initializer below already creates an object and needs the
  // world.
  engine::test::HeadlessWorld hw;
  engine::GameObject* poolRoot = engine::GameObject::Create("Pools");
  SerializedObjectPoolManager* pools = nullptr;
  MapManager* map = nullptr;
  StubGameManager* game = nullptr;

  template <class Tables, class Configure>
  void Boot(Tables makeTables, Configure configure) {
    auto* gameObject = engine::GameObject::Create("Game");
    // Must come before AddComponent, since an active object would let the stub wake.
    gameObject->SetActive(false);
    game = gameObject->AddComponent<StubGameManager>();
    GameManager::Instance = game;
    hw.world().BeginBuild();
    pools = engine::GameObject::Create("PoolManager")->AddComponent<SerializedObjectPoolManager>();
    // Tables and map settings are filled in before EndBuild, so both components are configured
    // when the build closes.
    pools->serializedObjectPool = makeTables(*poolRoot->transform());
    map = engine::GameObject::Create("Map")->AddComponent<MapManager>();
    configure(*map);
    hw.world().EndBuild();
  }
  ~MapScene() {
    GameManager::Instance = nullptr;
    MapManager::Instance = nullptr;
    SerializedObjectPoolManager::Instance = nullptr;
  }

  void Build(const SerializedLevel& level, bool key = true, bool ticket = true, UserActiveGameState state = {}) {
    LevelConfig config{level};
    map->SpawnMap(config, state, key, ticket);
  }
  // Needs a current map, and the result belongs to that map, so fetch it again after another
  // Build.
  engine::Transform* Group(const char* name) const { return map->CurrentMap()->Find(name); }
};

}  // namespace pruxa::test
