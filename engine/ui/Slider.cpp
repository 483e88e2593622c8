/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle rect. Pointer
 * input becomes a fraction of the track, then a value, and ends in Set like the other value
 * changes. Set stores and redraws before it raises onValueChanged, so listeners see the new state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A value that isn't finite falls back to the current one. The bounds are sorted first because
// min_ may exceed max_, and std::clamp needs them in order.
float Slider::Clamped(float v) const {
  if (!std::isfinite(v)) v = value_;
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  bool changed = v != value_;
  value_ = v;
  // Runs even when the value is unchanged, since a new range moves the fill too.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Raise(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetRange(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return;
  min_ = min;
  max_ = max;
  // Brings the old value into the new range: 5 becomes 3 in a range of 0 to 3, and listeners are
  // told.
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

// An empty range gives 0 instead of dividing by zero; a range from 10 to 0 works, with 2 at 0.8.
float Slider::NormalizedValue() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }
void Slider::SetNormalizedValue(float t) {
  if (std::isfinite(t)) SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float t = std::clamp(NormalizedValue(), 0.0f, 1.0f);
  bool vertical = direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
  bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  int a = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 mn = fill->AnchorMin(), mx = fill->AnchorMax();
    // Only the anchors along the slider's axis change. At t 0.3 a reversed fill spans 0.7 to 1 and
    // its handle sits at 0.7.
    mn[a] = reversed ? 1 - t : 0;
    mx[a] = reversed ? 1 : t;
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 mn = handle->AnchorMin(), mx = handle->AnchorMax();
    mn[a] = mx[a] = reversed ? 1 - t : t;
    handle->SetAnchors(mn, mx);
  }
}

void Slider::FollowPointer(Vector2 screen) {
  if (!IsInteractable()) return;
  // Measured along the fill's container when there is one, else along the slider itself.
  RectTransform* area = nullptr;
  // The fill's anchors are fractions of its parent, so measuring there puts the fill's edge under
  // the pointer.
  if (RectTransform* fill = fillRect_.Get()) area = dynamic_cast<RectTransform*>(fill->Parent());
  if (!area) area = dynamic_cast<RectTransform*>(transform());
  if (!area) return;
  Vector3 local = area->InverseTransformPoint({screen.x, screen.y, 0});
  Rect r = area->GetRect();
  bool vertical = direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
  bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  float len = vertical ? r.height : r.width;
  if (len <= 0) return;
  // With an area starting at -100 and 200 wide, local x -40 gives 60 / 200 = 0.3, or 0.7 when
  // reversed.
  float t = ((vertical ? local.y - r.y : local.x - r.x)) / len;
  SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) { FollowPointer(e.position); }

}  // namespace engine
