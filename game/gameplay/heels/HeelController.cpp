/*
 * Counts the heel stack and announces its changes. Height is written before the events are raised,
 * so listeners that read it see the new value, while the counters still show the old one.
 */
#include "game/gameplay/heels/HeelController.h"

#include "game/core/GameManager.h"
#include "game/gameplay/effects/IceSparkController.h"

namespace pruxa {

// Events are not copied: a copy starts without listeners.
void HeelController::AddHeight(int amount) {
  Height += amount;
  OnHeightAdded.Raise(amount);
  OnHeightChanged.Raise(amount);
  CollectCounter += amount;
}

void HeelController::AddCheckpointHeight(int amount) {
  Height += amount;
  OnCheckpointHeightAdded.Raise(amount);
  OnHeightChanged.Raise(amount);
}

void HeelController::RemoveHeight(int amount) {
  Height -= amount;
  // Removing 3 from a height of 2 leaves -1: the level fails, no event is raised and LoseCounter
  // stays as it was.
  if (Height < 0) {
    if (GameManager::Instance) GameManager::Instance->FailLevel();
    IceSparkController::SoundAvailable = false;
    return;
  }
  OnHeightRemoved.Raise(amount);
  OnHeightChanged.Raise(-amount);
  LoseCounter += amount;
}

}  // namespace pruxa
