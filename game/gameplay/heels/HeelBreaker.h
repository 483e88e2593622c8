#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/heels/HeelController.h"

namespace pruxa {

// Ties the heel stack to the runner body: each step climbed costs as many pieces as it is high, and the body
// never climbs higher than the stack.
class HeelBreaker : public engine::Component {
  ENGINE_TYPE(HeelBreaker)
 public:
  void CheckHeel(int stepAmount, float newPosition);
  void SetMaxStepHeight(int amount);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<CharacterController> characterController_;
  engine::Ref<HeelController> heelController_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
