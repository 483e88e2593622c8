/*
 * Sets up a small headless world for pickup tests, where a long floor and a handful of managers
 * stand in for the full game scene. Constructing a PickupScene registers the content and then
 * builds the managers; a test then adds the character and the pickups it needs from the registered
 * templates. SpawnCharacter has to run before Heels or Sensor, because both go through the
 * character pointer it stores. StoreRemote works apart from the scene and feeds the shared
 * RemoteConfig instance.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/CharacterContent.h"
#include "game/content/LevelContent.h"
#include "game/content/RunwayContent.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/KeyManager.h"
#include "game/core/LevelStarter.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/TicketManager.h"
#include "game/gameplay/finish/GameStateController.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/services/SoundList.h"
#include "game/services/SoundManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// The game manager without its start-up chain: the level loop alone.
struct LoopOnlyGameManager : GameManager {
  // The empty override replaces the base start-up, so a test raises OnLevelInitialized itself when
  // it wants the level to count as built.
  void Start() override {}
};

// Remote settings by key, as a remote configuration would deliver them (versioned keys).
inline void StoreRemote(const std::vector<std::pair<RemoteKey, std::string>>& pairs) {
  // nlohmann turns a list of pairs that begin with strings into an object, so "data" holds two
  // named arrays. They are parallel: the value at index i belongs to the key at index i, which is
  // why the loop pushes to both in one pass. With no pairs both stay empty arrays.
  nlohmann::json doc = {{"tag", "pickups"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (auto& [key, value] : pairs) {
    doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, true));
    doc["data"]["values"].push_back(value);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

// A headless runway with the level loop, the wallets, the sound manager and tap to start; pickups come from
// the level templates and the character from hers.
struct PickupScene {
  engine::test::HeadlessWorld hw;
  GameManager* game = nullptr;
  LevelStarter* starter = nullptr;
  engine::GameObject* character = nullptr;

  PickupScene() {
    // At 0.02 s a frame, 50 steps make one second.
    hw.SetFrameTime(0.02f);
    RegisterLevelContent();
    RegisterCharacterContent();
    RegisterRunwayContent();
    SoundList::RegisterAssets();
    auto* floor = engine::GameObject::Create("Runway");
    // The box is 1 high and centred at y -0.5, so its top lies at y 0, where pickups are placed.
    // Centred at z 200 with a length of 420, it runs from z -10 to z 410.
    floor->transform()->SetPosition({0, -0.5f, 200});
    floor->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 420});
    hw.world().BeginBuild();
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    engine::GameObject::Create("TicketManager")->AddComponent<TicketManager>();
    engine::GameObject::Create("KeyManager")->AddComponent<KeyManager>();
    game = engine::GameObject::Create("GameManager")->AddComponent<LoopOnlyGameManager>();
    engine::GameObject::Create("GameState")->AddComponent<GameStateController>();
    starter = engine::GameObject::Create("LevelStarter")->AddComponent<LevelStarter>();
    hw.world().EndBuild();
  }

  // A second call points Heels and Sensor at the new character and leaves the earlier one in the
  // world.
  engine::GameObject* SpawnCharacter(engine::Vector3 at = {0, 0.5f, 0.175f}) {
    const auto* tpl = engine::Resources::Load<engine::Template>(CharacterPaths::kCharacter);
    character = engine::Instantiate(*tpl, at, engine::Quaternion::Identity());
    return character;
  }
  HeelController* Heels() const { return character->GetComponent<HeelController>(); }
  Interactor* Sensor() const { return character->GetComponentInChildren<Interactor>(); }

  // The path must already be registered, since the loaded template is dereferenced unchecked. The
  // scene keeps no record of the object, so the caller holds the pointer if it is needed later.
  engine::GameObject* Place(const char* path, engine::Vector3 at) {
    const auto* tpl = engine::Resources::Load<engine::Template>(path);
    return engine::Instantiate(*tpl, at, engine::Quaternion::Identity());
  }
};

inline constexpr const char* kHeelPath = "Level/Collectable/Heel";
inline constexpr const char* kGemPath = "Level/Collectable/Gem";
inline constexpr const char* kKeyPath = "Level/Collectable/Key";
inline constexpr const char* kTicketPath = "Level/Collectable/Ticket";

}  // namespace pruxa::test
