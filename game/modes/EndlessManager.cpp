#include "game/modes/EndlessManager.h"

#include "game/core/SceneSingleton.h"

namespace pruxa {

void EndlessManager::Awake() { ClaimInstance(this, Instance); }

void EndlessManager::InitializeGameMode(const UserActiveGameState& state) {
  state_ = state;
  running_ = true;
}

}  // namespace pruxa
