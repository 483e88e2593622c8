/*
 * Sizes its own rect to the width set for the current slot and sends a shine across to LastPlace
 * and back to its start.
 */
#include "game/ui/levelend/ProgressBarV2MaskAnimator.h"

#include "engine/tween/Tweens.h"

namespace pruxa {

void ProgressBarV2MaskAnimator::Awake() { Instance = this; }

void ProgressBarV2MaskAnimator::Start() {
  // Remembered once, before any Play, as the place the shine returns to after each run.
  if (ShineEffect) _firstPlace = ShineEffect->LocalPosition();
}

void ProgressBarV2MaskAnimator::SetMaskPosition(int index) {
  const std::vector<float>& widths = _isShort ? _levelWidthsShort : _levelWidths;
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  // An index outside the chosen width table leaves the mask as it was.
  if (!rect || index < 0 || index >= static_cast<int>(widths.size())) return;
  rect->SetSizeDelta({widths[static_cast<size_t>(index)], MaskHeight});
}

void ProgressBarV2MaskAnimator::SetShortActive(bool active) {
  // This only selects the width table, and the size changes at the next SetMaskPosition.
  _isShort = active;
  if (!active || !ShortRect) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchoredPosition(ShortRect->AnchoredPosition());
}

void ProgressBarV2MaskAnimator::Play() {
  if (!ShineEffect || !LastPlace) return;
  engine::Tweens::LocalMove(*ShineEffect, LastPlace->LocalPosition(), _time)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, self = engine::Ref<ProgressBarV2MaskAnimator>(this)] {
        // `self` is tested first because ShineEffect is read through `this`, which is invalid once
        // the component is gone.
        if (self && ShineEffect) ShineEffect->SetLocalPosition(_firstPlace);  // the shine may outlive the bar
      });
}

}  // namespace pruxa
