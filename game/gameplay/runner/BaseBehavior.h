#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/runner/InputModule.h"
#include "game/gameplay/runner/CharacterController.h"


namespace pruxa {

// Base of the character's state behaviours: on entry it finds the runner body above the animator and applies
// this state's rigid-body constraints.
class BaseBehavior : public engine::StateMachineBehaviour {
 public:
  std::vector<uint32_t> Constraints;  // per-axis locks of this state; empty frees every axis

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  uint32_t GetConstraint() const;
  static void SetRigActivity(engine::Animator& animator, bool isActive);

 protected:
  // The body's sideways movement from the steering input, as walking and jumping steer.
  void SteerSideways();
  // Entry of a steering state: input sensitivity, corridor, step test on and the snap share.
  void EnterSteering(float sensitivity, bool useBounds, float snapSpeed);

  engine::Ref<CharacterController> controller_;
  engine::Ref<engine::Rigidbody> rigidbody_;
  engine::Ref<engine::Transform> transform_;
  engine::Ref<InputModule> inputModule_;
};

}  // namespace pruxa
