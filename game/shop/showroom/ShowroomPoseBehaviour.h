#pragma once
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/math/Vector3.h"

namespace pruxa {

// A held pose of the showroom model: entering its state turns her arms and tilts her upper body.
class ShowroomPoseBehaviour : public engine::StateMachineBehaviour {
 public:
  engine::Vector3 LeftArm, RightArm, Spine;  // local Euler angles

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace pruxa
