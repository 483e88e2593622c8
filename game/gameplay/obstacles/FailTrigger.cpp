/*
 * Logs the contact, then fails the level if a game manager exists; without one only the log
 * remains.
 */
#include "game/gameplay/obstacles/FailTrigger.h"

#include "game/core/GameManager.h"
#include "game/gameplay/obstacles/TriggerLog.h"

namespace pruxa {

void FailTrigger::OnInteracted(Interactor& interactor) {
  LogInteraction(*this, interactor, true);
  if (GameManager::Instance) GameManager::Instance->FailLevel();
}

}  // namespace pruxa
