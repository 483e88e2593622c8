#pragma once
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/camera/SimpleCameraController.h"

namespace pruxa {

// A tween of one rig parameter from its current value, with the default ease, bound to the rig.
template <class V>
engine::Tween TweenRigValue(SimpleCameraController& rig, V SimpleCameraController::*field, V end, float duration) {
  SimpleCameraController* p = &rig;
  return engine::Tweens::To<V>([p, field] { return p->*field; }, [p, field](V v) { p->*field = v; }, end, duration)
      .SetTarget(rig);
}

}  // namespace pruxa
