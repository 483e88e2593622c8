/*
 * Turns the character's state changes into pet states and announces them. Awake gathers the pet's
 * parts and InitializeCharacter subscribes to the character's state controller; from then on a
 * change passes through the mapping into SetState, which fires the animator trigger and raises the
 * event. Behaviours also call SetState directly to start and end collecting. While IsActive is
 * false, such requests are ignored.
 */
#include "game/gameplay/pet/PetController.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/pet/PetAnimationController.h"
#include "game/gameplay/pet/PetCollectableDetector.h"
#include "game/gameplay/pet/PetMovementController.h"
#include "game/shop/ShopExtension.h"

namespace pruxa {

using States = CharacterStateController::States;

PetController::PetController(const PetController&) = default;

void PetController::Awake() {
  animator_ = GetComponent<engine::Animator>();
  movement_ = GetComponent<PetMovementController>();
  detector_ = GetComponentInChildren<PetCollectableDetector>(true);
  animationController_ = GetComponentInChildren<PetAnimationController>(true);
}

void PetController::OnDestroy() { DeinitializeCharacter(); }

void PetController::InitializeCharacter(pruxa::CharacterController* character) {
  // Drops the earlier subscription, so a repeated call does not register the handler twice.
  DeinitializeCharacter();
  character_ = character;
  if (character) {
    characterStateController_ = character->GetComponent<CharacterStateController>();
    if (CharacterStateController* states = characterStateController_.Get())
      states->OnStateChanged.Add(this, &PetController::UpdatePetState);  // left in DeinitializeCharacter
  }
  IsActive = true;
}

// Ends only the mirroring; character_ and IsActive keep their values.
void PetController::DeinitializeCharacter() {
  if (CharacterStateController* states = characterStateController_.Get())
    states->OnStateChanged.Remove(this, &PetController::UpdatePetState);
  characterStateController_ = nullptr;
}

void PetController::SetState(PetStates state) {
  // Going from Walk to Roller maps to Follow both times, so the second request fires no trigger.
  if (!IsActive || state == CurrentState) return;
  // Stored before the event is raised, so listeners that read CurrentState see the new state.
  CurrentState = state;
  // The enum's name is the trigger's name, so renaming a state means renaming its trigger too.
  if (engine::Animator* animator = animator_.Get()) animator->SetTrigger(engine::EnumName(state));
  OnStateChanged.Raise(state);
}

void PetController::UpdatePetState(States state) { SetState(GetPetStateFromCharacterState(state)); }

PetStates PetController::GetPetStateFromCharacterState(States state) {
  switch (state) {
    case States::Walk:
    case States::Roller:
    case States::IceWalk:
      return PetStates::Follow;
    case States::Slide:
    case States::Balance:
    case States::Zipline:
      return PetStates::Carry;
    case States::Fail:
      return PetStates::Fail;
    case States::Win:
      return PetStates::Win;
    case States::WinWalk:
      return PetStates::Podium;
    case States::ShortJump:
    case States::LongJump:
    case States::Fall:
      return PetStates::Jump;
    // A character state with no match above lets the pet rest.
    default:
      return PetStates::Idle;
  }
}

void PetController::ShowModel(ItemId itemId) {
  for (ShopExtension* extension : gameObject()->GetComponentsInChildren<ShopExtension>(true)) {
    if (extension->TypeId != ItemType::PET) continue;
    extension->CheckItemId(itemId);
    if (extension->ItemId != itemId) continue;
    if (PetAnimationController* animation = animationController_.Get())
      animation->SetAnimator(extension->GetComponent<engine::Animator>());
  }
}

}  // namespace pruxa
