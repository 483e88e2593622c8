/*
 * Writes three fixed local rotations each time the animator enters the state. The arms are found
 * beneath the spine, so their angles add to its tilt.
 */
#include "game/shop/showroom/ShowroomPoseBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace pruxa {

void ShowroomPoseBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  engine::Transform* root = animator.transform();
  const struct {
    const char* path;
    engine::Vector3 euler;
  } parts[] = {{"Model/Spine", Spine}, {"Model/Spine/ArmL", LeftArm}, {"Model/Spine/ArmR", RightArm}};
  // A rig without one of these paths keeps that part as it is, and the others are still posed.
  for (const auto& part : parts)
    if (engine::Transform* t = root->Find(part.path)) t->SetLocalEulerAngles(part.euler);
}

}  // namespace pruxa
