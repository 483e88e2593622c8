/*
 * Gives the character's path follower this trigger's path during play, without changing her state
 * itself.
 */
#include "game/gameplay/obstacles/ZiplineStateTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/motion/PathFollower.h"

namespace pruxa {

void ZiplineStateTrigger::OnInteracted(Interactor& interactor) {
  if (!GameManager::Instance || !GameManager::Instance->IsPlaying) return;
  engine::Log::Info(gameObject()->Name() + " interacted with " + interactor.gameObject()->Name());
  CharacterStateController* states = interactor.StateController();
  // The follower is looked up on the state controller's object, which need not be the sensor's.
  // Repeated contacts assign the path again.
  if (auto* follower = states ? states->GetComponent<PathFollower>() : nullptr) follower->AssignPath(path.Get());
}

}  // namespace pruxa
