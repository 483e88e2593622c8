#pragma once
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "game/economy/InventoryIds.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"

namespace pruxa {

ENGINE_ENUM(PetStates, int, Idle = 0, Follow = 1, Carry = 2, Collect = 3, Fail = 4, Win = 5, Podium = 6, Jump = 7);

class PetMovementController;
class PetCollectableDetector;
class PetAnimationController;

// The pet's brain on its root: mirrors the bound character's state into its own state machine, whose states
// carry the behaviours that move it.
class PetController : public engine::Component {
  ENGINE_TYPE(PetController)
 public:
  PetController() = default;
  PetController(const PetController&);  // defaulted where the pet's parts are complete

  engine::Event<PetStates> OnStateChanged;

  PetStates CurrentState = PetStates::Idle;
  bool IsActive = false;

  pruxa::CharacterController* Character() const { return character_.Get(); }
  PetMovementController* Movement() const { return movement_.Get(); }
  PetCollectableDetector* Detector() const { return detector_.Get(); }
  PetAnimationController* AnimationController() const { return animationController_.Get(); }

  void Awake() override;
  void OnDestroy() override;

  void InitializeCharacter(pruxa::CharacterController* character);
  void DeinitializeCharacter();
  void SetState(PetStates state);
  void UpdatePetState(CharacterStateController::States state);
  static PetStates GetPetStateFromCharacterState(CharacterStateController::States state);
  // Shows exactly the model of that pet item (inactive models included) and animates with it.
  void ShowModel(ItemId itemId);

 private:
  engine::Ref<engine::Animator> animator_;
  engine::Ref<CharacterStateController> characterStateController_;
  engine::Ref<pruxa::CharacterController> character_;
  engine::Ref<PetMovementController> movement_;
  engine::Ref<PetCollectableDetector> detector_;
  engine::Ref<PetAnimationController> animationController_;
};

}  // namespace pruxa
