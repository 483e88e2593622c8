/*
 * Forwards the character's trigger contacts to the level objects: entering goes to IInteractable,
 * leaving to IInteractionEndHandler. Awake looks up the character's parts among the parents, and
 * the receivers read them from the Interactor passed to them.
 */
#include "game/gameplay/pickups/Interactor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

namespace {
bool IsPlaying() { return GameManager::Instance && GameManager::Instance->IsPlaying; }
}  // namespace

void Interactor::Awake() {
  stateController_ = GetComponentInParent<pruxa::CharacterStateController>(true);
  // The pruxa:: prefix is needed because the accessor of the same name hides the type inside this
  // class.
  characterController_ = GetComponentInParent<pruxa::CharacterController>(true);
  heelController_ = GetComponentInParent<pruxa::HeelController>(true);
  rigidbody_ = GetComponentInParent<engine::Rigidbody>(true);
}

// Only the touched collider's own object is asked, not its parents or children.
void Interactor::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlaying()) return;
  if (auto* target = other.gameObject()->GetComponent<IInteractable>()) target->OnInteracted(*this);
}

void Interactor::OnTriggerExit(engine::Collider& other) {
  // An exit after play has stopped is dropped, so an object may get its enter without a matching
  // exit.
  if (!IsPlaying()) return;
  if (auto* target = other.gameObject()->GetComponent<IInteractionEndHandler>()) target->OnInteractionEnd(*this);
}

}  // namespace pruxa
