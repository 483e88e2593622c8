/*
 * Passes the touched step's multiplier to FinishManager as a whole number: 2.9 arrives as 2.
 */
#include "game/gameplay/finish/FinishStep.h"

#include "game/gameplay/finish/FinishManager.h"

namespace pruxa {

void FinishStep::OnInteracted(Interactor&) {
  if (FinishManager::Instance) FinishManager::Instance->UpdateMultiplier(static_cast<int>(Multiplier));
}

}  // namespace pruxa
