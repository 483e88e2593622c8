/*
 * Logs the contact with its position, then trips the character and takes heel height.
 */
#include "game/gameplay/obstacles/WallObstacle.h"

#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/obstacles/TriggerLog.h"

namespace pruxa {

void WallObstacle::OnInteracted(Interactor& interactor) {
  LogInteraction(*this, interactor, true);
  // The trip and the heel loss are independent: either still happens when the other controller is
  // missing.
  if (CharacterStateController* states = interactor.StateController()) states->TriggerTrip();
  if (pruxa::HeelController* heels = interactor.HeelController()) heels->RemoveHeight(height);
}

}  // namespace pruxa
