#pragma once
#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A tween of one value between a getter and a setter.
template <class V>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<V()> get, std::function<void(V)> set, V end)
      : get_(std::move(get)), set_(std::move(set)), endSetting_(end) {}

  void SetFrom(V from) {
    from_ = from;
    hasFrom_ = true;
  }
  // Adjusts the ends once the start is read (rotation modes).
  void SetAdjust(std::function<void(V& start, V& end)> adjust) { adjust_ = std::move(adjust); }
  const V& StartValue() const { return start_; }
  const V& EndValue() const { return end_; }

 protected:
  void Capture() override {
    // A gone target is never read either (a nested tween reached after its target died).
    start_ = hasFrom_ || TargetGone() || !get_ ? from_ : get_();
    end_ = relative ? tween_value::AddRelative(start_, endSetting_) : endSetting_;
    if (adjust_ && !TargetGone()) adjust_(start_, end_);
  }
  void Show(int64_t loop, float f, bool) override {
    if (!set_ || TargetGone()) return;  // a dead target is never written
    const float tf = Mirrored(loop, f);
    const int64_t cycles = loopType == LoopType::Incremental ? loop : 0;
    set_(tween_value::Interpolate(start_, end_, cycles, tf, EaseAt(tf)));
  }

 private:
  std::function<V()> get_;
  std::function<void(V)> set_;
  V endSetting_;
  V from_{};
  bool hasFrom_ = false;
  std::function<void(V&, V&)> adjust_;
  V start_{};
  V end_{};
};

// A tween without a value: delayed calls and timers.
class EmptyTween final : public TweenCore {
 protected:
  void Show(int64_t, float, bool) override {}
};

}  // namespace engine
