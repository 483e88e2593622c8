/*
 * Trips the character that runs into the wall and takes the wall's height off its heel stack,
 * skipping either step when the interactor lacks that controller.
 */
#include "game/gameplay/WallObstacle.h"

#include "game/gameplay/Interactor.h"
#include "game/gameplay/TriggerLog.h"

namespace pruxa {

void WallObstacle::OnInteracted(Interactor& interactor) {
  LogInteraction(*this, interactor, true);
  if (CharacterStateController* states = interactor.StateController()) states->TriggerTrip();
  if (pruxa::HeelController* heels = interactor.HeelController()) heels->RemoveHeight(height);
}

}  // namespace pruxa
