#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The showroom character's animation: keeps the body's hand pose in its animator.
class ShowRoomAnimationManager : public engine::Component {
  ENGINE_TYPE(ShowRoomAnimationManager)
 public:
  engine::Ref<engine::Animator> Animator;
  float HandOpening = 0;

  // Writes the hand opening into the animator's "HandOpening" float.
  void SetHandOpening();
};

}  // namespace pruxa
