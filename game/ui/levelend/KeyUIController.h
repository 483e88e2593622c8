#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// One key icon: a held key or an empty slot, exactly one of the two visible.
class KeyUIController : public engine::Component {
  ENGINE_TYPE(KeyUIController)
 public:
  static constexpr float NoAnimation = -1;

  engine::Ref<engine::GameObject> ActiveKeyImage, InactiveKeyImage;

  // With a `scaleTime` other than NoAnimation both icons pop in from nothing over that time.
  void SetKey(bool active, float scaleTime);
  bool IsHeld() const { return ActiveKeyImage && ActiveKeyImage->ActiveSelf(); }
};

}  // namespace pruxa
