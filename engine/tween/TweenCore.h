#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

// The state of one tween, owned by the tween system (top level) or by its sequence (nested). Handles are weak.
class TweenCore {
 public:
  using Callback = std::function<void()>;
  // Sums of float frame times miss exact ends by a few ulps: closer than this counts as reached.
  static constexpr double kTimeEpsilon = 1e-6;
  virtual ~TweenCore() = default;

  // Settings.
  float duration = 0;
  float delay = 0;
  int loops = 1;  // < 0: infinite
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Default;
  float overshoot = std::numeric_limits<float>::quiet_NaN();
  float period = 0;  // seconds, 0 = the ease's default
  std::shared_ptr<const AnimationCurve> curve;
  UpdatePhase phase = UpdatePhase::Normal;
  bool unscaled = false;
  Ref<Object> target;
  const void* id = nullptr;
  bool relative = false;
  bool autoKill = true;
  bool paused = false;
  std::vector<Callback> onStart, onUpdate, onStepComplete, onComplete, onKill;
  TweenCore* parent = nullptr;  // the sequence it was nested in

  // State.
  bool started = false;
  bool dead = false;
  bool reachedEnd = false;
  double Position() const { return position_; }
  // Delay plus every loop (an infinite tween counts once): the room it takes in a sequence.
  double NestedLength() const;
  // Its target is set and is gone or pending destruction.
  bool TargetGone() const;

  // Top level: one pass of its phase.
  void Update(double dt);
  void Kill();  // OnKill only
  void Complete(bool withCallbacks);
  void Restart();

  // Nested: moves to `t` seconds after the tween's place in its sequence.
  void SeekNested(double t, bool forward);
  // Back to the captured start (a sequence's restart loop).
  virtual void RewindNested();

 protected:
  // Reads the start values at the first update.
  virtual void Capture() {}
  // Shows loop `loop` at time fraction `f` (0..1, before yoyo mirroring).
  virtual void Show(int64_t loop, float f, bool forward) = 0;
  // Eased fraction of a time fraction, yoyo and incremental aside.
  float EaseAt(float tf) const;
  // Time fraction after yoyo mirroring.
  float Mirrored(int64_t loop, float f) const;
  void Fire(std::vector<Callback>& list);
  // Returns whether it reached the end of its last loop.
  bool Goto(double pos, bool forward);
  void ResetProgress();

  double position_ = 0;
  double loopTime_ = 0;  // seconds into the loop being shown
  double delayElapsed_ = 0;
  bool delayDone_ = false;
  int64_t completedLoops_ = 0;
  bool completing_ = false;
  bool nestedDone_ = false;
};

}  // namespace engine
