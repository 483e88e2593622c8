/*
 * Measures a held pointer and drags the press position after it.
 */
#include "game/gameplay/runner/FreeTouchInputModule.h"

namespace pruxa {

using engine::Vector2;

void FreeTouchInputModule::CheckMaxOffset(Vector2 p) {
  if (offset_.Magnitude() <= maxOffset_) return;
  // With a limit of 100, a press at x = 0 and a pointer at 130 move the press to 30, so turning
  // back shortens the offset at once.
  downPosition_ = p - offset_.Normalized() * maxOffset_;
  offset_ = p - downPosition_;
}

void FreeTouchInputModule::Measure(Vector2 p) {
  delta_ = p - lastPosition_;
  offset_ = p - downPosition_;
  CheckMaxOffset(p);
  normalizedDelta_ = Vector2::ClampMagnitude(delta_ / maxOffset_, 1);
  normalizedOffset_ = offset_ / maxOffset_;
}

}  // namespace pruxa
