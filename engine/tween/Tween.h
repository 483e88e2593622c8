#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Object;
class TweenCore;

// Weak handle to a tween. A none handle, or one whose tween died, ignores every call. Setters return the
// handle so calls chain; callbacks add (never replace). A tween nested in a sequence obeys only its sequence.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  // Back: overshoot; Elastic: amplitude and period (seconds, 0 = default).
  Tween& SetEase(Ease ease, float overshoot, float period = 0);
  // The curve read at (t / duration) x its last key's time.
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: infinite
  Tween& SetUpdate(UpdatePhase phase, bool unscaled = false);
  Tween& SetUpdate(bool unscaled) { return SetUpdate(UpdatePhase::Normal, unscaled); }
  Tween& SetTarget(const Object& target);
  Tween& SetId(const void* id);
  Tween& SetRelative(bool relative = true);
  Tween& SetAutoKill(bool autoKill);
  // Starts from `from` instead of the value read at the first update.
  template <class V>
  Tween& From(V from);

  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Stops where it is (OnKill only); with `complete`, Complete(true).
  void Kill(bool complete = false);
  // Jumps to the final value (infinite loops: the end of the current loop), OnComplete if asked, dies.
  void Complete(bool withCallbacks = true);
  void Pause();
  void Play();
  void Restart();

  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds played after the delay, loops included.
  float Elapsed() const;
  // One loop.
  float Duration() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return Live() == o.Live(); }

  // The live state behind the handle, or null (engine use).
  TweenCore* Live() const;
  std::shared_ptr<TweenCore> Shared() const;

 protected:
  // Live and not nested: handles of nested tweens ignore calls that would fight their sequence.
  TweenCore* Own() const;

 private:
  Tween& AddCallback(std::vector<std::function<void()>> TweenCore::*list, std::function<void()> fn);
  std::weak_ptr<TweenCore> core_;
};

template <class V>
Tween& Tween::From(V from) {
  if (TweenCore* c = Own()) {
    if (auto* v = dynamic_cast<ValueTween<V>*>(c))
      v->SetFrom(from);
    else
      Log::Warning("From: the value's type does not match the tween");
  }
  return *this;
}

}  // namespace engine
