/*
 * Keeps one character object at a time, replacing it on each spawn together with the recorded
 * outfit and heel amount.
 */
#include "game/gameplay/CharacterManager.h"

#include "engine/core/Transform.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void CharacterManager::Awake() { ClaimInstance(this, Instance); }

void CharacterManager::SpawnCharacter(const UserActiveGameState& state) {
  // A start height of 0 places the object at 0.5, with no heels.
  SpawnCharacter(state, startPosition + engine::Vector3(0, kBodyHeight, 0), 0);
}

void CharacterManager::SpawnCharacter(const UserActiveGameState& state, engine::Vector3 position, int heelAmount) {
  if (auto* old = character_.Get()) engine::Destroy(*old);
  outfit_ = state;
  heelAmount_ = heelAmount;
  engine::GameObject* go = engine::GameObject::Create("Character");
  go->transform()->SetPosition(position);
  character_ = go;
}

}  // namespace pruxa
