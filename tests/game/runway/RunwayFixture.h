#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/CharacterContent.h"
#include "game/content/RunwayContent.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/finish/GameStateController.h"
#include "game/gameplay/heels/HeelController.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// The game manager without its start-up chain: the level loop alone.
struct StandInGameManager : GameManager {
  void Start() override {}
};

// Remote settings by key, as a remote configuration would deliver them.
inline void StoreRemote(const std::vector<std::pair<RemoteKey, std::string>>& pairs) {
  nlohmann::json doc = {{"tag", "runway"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (auto& [key, value] : pairs) {
    doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, true));
    doc["data"]["values"].push_back(value);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

// Counts level failures raised through the level loop.
struct FailCounter {
  int fails = 0;
  engine::Subscription sub;
  FailCounter() { sub = VurnGameManager::OnLevelFail.Add([this] { ++fails; }); }
};

// A headless runway: one physics step per frame, a long flat runway with its top at y 0, a game manager and
// the character at the start.
struct RunwayScene {
  engine::test::HeadlessWorld hw;
  GameManager* game = nullptr;
  CharacterController* body = nullptr;
  engine::GameObject* character = nullptr;
  CharacterManager* manager = nullptr;

  RunwayScene() {
    hw.SetFrameTime(0.02f);
    RegisterCharacterContent();
    RegisterRunwayContent();
    auto* floor = engine::GameObject::Create("Runway");
    floor->transform()->SetPosition({0, -0.5f, 200});
    floor->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 420});
    game = engine::GameObject::Create("GameManager")->AddComponent<StandInGameManager>();
    engine::GameObject::Create("GameState")->AddComponent<GameStateController>();
    manager = engine::GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    manager->CharacterTemplate = engine::Resources::Load<engine::Template>(CharacterPaths::kCharacter);
  }

  CharacterManager* Manager() const { return manager; }

  // The saved level index (0-based).
  void SetLevel(int index) { VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, index); }

  // A level's character at the runway start, as the level build spawns it.
  CharacterController* Spawn() {
    UserActiveGameState outfit;
    outfit.itemInfoList = {{ItemType::SKIN, ItemId::ShopItem_10}, {ItemType::HEELS, ItemId::ShopItem_13}};
    manager->SpawnCharacter(outfit);
    character = manager->Character();
    body = manager->CurrentCharacter();
    return body;
  }
  HeelController* Heels() const { return character->GetComponent<HeelController>(); }
  CharacterStateController* States() const { return character->GetComponent<CharacterStateController>(); }
  engine::Vector3 Position() const { return body->Position(); }

  engine::GameObject* Place(const char* path, float z) {
    const auto* tpl = engine::Resources::Load<engine::Template>(path);
    return engine::Instantiate(*tpl, {0, 0, z}, engine::Quaternion::Identity());
  }

  // The level loop as the tap to start runs it.
  void StartLevel() {
    game->IsPlaying = true;
    GameManager::OnLevelStarted.Raise();
    VurnGameManager::LevelStart();
  }
  // The end of a won level as the game flow raises it, without building the next level.
  void CompleteLevel() {
    game->IsPlaying = false;
    GameManager::OnLevelEnded.Raise();
    VurnGameManager::LevelComplete();
  }
};

}  // namespace pruxa::test
