#pragma once
#include "engine/tween/Tween.h"

namespace pruxa {

class CharacterController;

// Linear tweens of the centre x and the width of a body's bounds. A value that cannot be interpolated (an
// unlimited width, on either end) is set at once instead of turning into NaN.
engine::Tween TweenBoundsCenter(CharacterController& controller, float center, float duration);
engine::Tween TweenBoundsSize(CharacterController& controller, float size, float duration);

}  // namespace pruxa
