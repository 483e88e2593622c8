#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/heels/HeelController.h"

namespace pruxa {

// The character's trigger sensor: tells the level objects it touches while a level is being played. They read
// what they need of the character through its four parts.
class Interactor : public engine::Component {
  ENGINE_TYPE(Interactor)
 public:
  pruxa::CharacterStateController* StateController() const { return stateController_.Get(); }
  pruxa::CharacterController* CharacterController() const { return characterController_.Get(); }
  pruxa::HeelController* HeelController() const { return heelController_.Get(); }
  engine::Rigidbody* Rigidbody() const { return rigidbody_.Get(); }

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Ref<pruxa::CharacterStateController> stateController_;
  engine::Ref<pruxa::CharacterController> characterController_;
  engine::Ref<pruxa::HeelController> heelController_;
  engine::Ref<engine::Rigidbody> rigidbody_;
};

}  // namespace pruxa
