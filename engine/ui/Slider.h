/*
 * Declares a pressable control that holds a number and shows it through two optional rects. The
 * range, whole-number and direction settings take effect at once: their setters clamp the value
 * again or redraw. Pointer presses and drags go through the same path as SetValue, so they raise
 * onValueChanged only when the value really changes.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Names the way the value grows, from the minimum's end to the maximum's.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value in [Min, Max] set by pressing and dragging along its rect; the fill rect's anchors show it.
class Slider : public Selectable, public IDragHandler {
  ENGINE_TYPE(Slider)
  Slider() = default;
  // Listeners of onValueChanged are not copied.
  Slider(const Slider& o)
      : Selectable(o), IDragHandler(o), min_(o.min_), max_(o.max_), value_(o.value_), wholeNumbers_(o.wholeNumbers_),
        direction_(o.direction_), fillRect_(o.fillRect_), handleRect_(o.handleRect_) {}

  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection d);
  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r);
  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  float Clamped(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FollowPointer(Vector2 screen);

  // min_ may be larger than max_. Apart from copying, value_ is written only by Set, after
  // Clamped.
  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace engine
