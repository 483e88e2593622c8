/*
 * Builds the linear bounds tweens from one shared helper that takes a getter and a setter for the
 * value. The controller is held through a Ref, so a tween that outlives it reads the end value and
 * writes nothing.
 */
#include "game/gameplay/obstacles/BoundTweens.h"

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/runner/CharacterBounds.h"
#include "game/gameplay/runner/CharacterController.h"

namespace pruxa {

namespace {

using Getter = float (*)(const CharacterController&);
using Setter = void (*)(CharacterController&, float);

engine::Tween TweenBounds(CharacterController& controller, float end, float duration, Getter get, Setter set) {
  engine::Ref<CharacterController> ref = &controller;
  return engine::Tweens::To<float>(
             [ref, get, end] { return ref.Get() ? get(*ref.Get()) : end; },
             [ref, set, end](float v) {
               // Interpolating from an infinite width to 4 gives infinity or NaN, and towards an
               // infinite width it does so as well. Either way the end value is written instead,
               // so the bounds never hold NaN.
               if (CharacterController* c = ref.Get()) set(*c, std::isfinite(v) ? v : end);
             },
             end, duration)
      .SetEase(engine::Ease::Linear)
      .SetTarget(controller);
}

}  // namespace

engine::Tween TweenBoundsCenter(CharacterController& controller, float center, float duration) {
  return TweenBounds(controller, center, duration, &CharacterBoundsUtils::GetBoundsCenter,
                     &CharacterBoundsUtils::SetBoundsCenter);
}

engine::Tween TweenBoundsSize(CharacterController& controller, float size, float duration) {
  return TweenBounds(controller, size, duration, &CharacterBoundsUtils::GetBoundsSize,
                     &CharacterBoundsUtils::SetBoundsSize);
}

}  // namespace pruxa
