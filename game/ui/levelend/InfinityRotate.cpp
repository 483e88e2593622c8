/*
 * Spins the component's transform with one looping tween and stops it by completing the tweens on
 * that transform.
 */
#include "game/ui/levelend/InfinityRotate.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void InfinityRotate::StartRotate() {
  const engine::Vector3 turn(Axis == RotateAxis::X ? 360.0f : 0.0f, Axis == RotateAxis::Y ? 360.0f : 0.0f,
                             Axis == RotateAxis::Z ? 360.0f : 0.0f);
  // One turn takes 1 / Speed seconds, about 3.33 at the default 0.3, so Speed must not be zero.
  engine::Tweens::Rotate(*transform(), turn, 1.0f / Speed, engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);
}

void InfinityRotate::FinishRotate() { engine::Tweens::Complete(*transform()); }

}  // namespace pruxa
