/*
 * Maps a fill amount to the width of the component's own rectangle and back, with Bounds.x as the
 * empty width and Bounds.y as the full one. SetFill, GetFill and GetImage run Init when the
 * rectangle is not yet known, so they also work before Awake. DOFillAmount animates through that
 * same getter and setter.
 */
#include "game/ui/hints/VurnCustomProgressionFill.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void VurnCustomProgressionFill::Init() {
  _layoutRect = dynamic_cast<engine::RectTransform*>(transform());
  _image = gameObject()->GetComponent<engine::Image>();
  _cachedSize = {0, 0};
}

void VurnCustomProgressionFill::SetFill(float normalizedAmount) {
  if (!_layoutRect) Init();
  engine::RectTransform* rect = _layoutRect.Get();
  if (!rect) return;
  // With Bounds of 20 and 220, an amount of 0.25 gives 20 + 200 * 0.25 = 70, and GetFill turns 70
  // back into 0.25.
  const float width = Bounds.x + (Bounds.y - Bounds.x) * engine::Mathf::Clamp01(normalizedAmount);
  rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, width);
  _cachedSize = {width, rect->Size().y};
}

float VurnCustomProgressionFill::GetFill() {
  if (!_layoutRect) Init();
  engine::RectTransform* rect = _layoutRect.Get();
  if (!rect || Bounds.x == Bounds.y) return 0;
  return engine::Mathf::Clamp01((rect->Size().x - Bounds.x) / (Bounds.y - Bounds.x));
}

engine::Image* VurnCustomProgressionFill::GetImage() {
  if (!_layoutRect) Init();
  return _image.Get();
}

engine::Tween VurnCustomProgressionFill::DOFillAmount(float newAmount, float duration, engine::Ease ease) {
  engine::Tween t = engine::Tweens::To<float>([this] { return GetFill(); }, [this](float v) { SetFill(v); },
                                              newAmount, duration);
  t.SetTarget(*this).SetEase(ease);
  return t;
}

}  // namespace pruxa
