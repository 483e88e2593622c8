/*
 * Sets the character's state on contact during play, then disarms itself until the contact ends or
 * it is enabled again.
 */
#include "game/gameplay/obstacles/StateTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

void StateTrigger::OnInteracted(Interactor& interactor) {
  // A contact outside play leaves the trigger armed.
  if (Disabled || !GameManager::Instance || !GameManager::Instance->IsPlaying) return;
  engine::Log::Info(gameObject()->Name() + " interacted with " + interactor.gameObject()->Name(), gameObject()->Name());
  Disabled = true;
  if (CharacterStateController* states = interactor.StateController()) states->SetState(state);
}

}  // namespace pruxa
