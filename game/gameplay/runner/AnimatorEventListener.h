#pragma once
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Serves the character's animation events: dropping the hand-held prop and stripping the animated hierarchy.
class AnimatorEventListener : public engine::Component {
  ENGINE_TYPE(AnimatorEventListener)
 public:
  // Member names are the object tags of detachable props.
  ENGINE_ENUM_IN_CLASS(CustomTag, int, CustomItem = 0)

  void DropTheMic();
  void RemoveUnnecessaryComponents();

  bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace pruxa
