/*
 * Measures a held pointer in reference-screen units from a fixed press position, and can ease the
 * sensitivity in.
 */
#include "game/gameplay/runner/LockedTouchInputModule.h"

#include "engine/math/Vector2.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

using engine::Vector2;

void LockedTouchInputModule::SmoothSensitivity(float value) {
  // Starts from zero; for a value of 2 the linear tween passes 1 halfway through.
  sensitivity_ = 0;
  engine::Tweens::To<float>([this] { return sensitivity_; }, [this](float v) { sensitivity_ = v; }, value,
                            SensitivitySmoothDuration)
      .SetTarget(*this)
      .SetEase(engine::Ease::Linear);
}

void LockedTouchInputModule::Measure(Vector2 p) {
  delta_ = Vector2::Scale(p - lastPosition_, Normalizer);
  offset_ = Vector2::Scale(p - downPosition_, Normalizer);
  normalizedDelta_ = Vector2::ClampMagnitude(delta_ / maxOffset_, 1);
  // An offset of 150 with a limit of 100 gives length 1 here, while offset_ keeps the 150.
  normalizedOffset_ = Vector2::ClampMagnitude(offset_ / maxOffset_, 1);
}

}  // namespace pruxa
