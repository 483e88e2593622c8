/*
 * Drives one tween from its delay to its end. A top-level tween is stepped by Update, which adds
 * time to the position; a nested one is placed by SeekNested at a time its sequence chooses. Both
 * end in Goto, which turns a position into a loop and a fraction, has the subclass Show it and
 * fires the callbacks. User code may kill the tween at such points, so dead is tested again before
 * going on. Kill just marks the tween and runs OnKill; dropping the object is left to its owner.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

double TweenCore::NestedLength() const {
  // Delay 0.5 and three loops of 1.5 s give 5.
  const double d = std::max(0.0f, duration);
  return std::max(0.0f, delay) + (loops < 0 ? d : d * loops);
}

bool TweenCore::TargetGone() const {
  // Tells a tween that never had a target, which may go on, from one that lost it.
  if (!target.WasSet()) return false;
  Object* o = target.Get();
  return !o || o->IsPendingDestroy();
}

float TweenCore::EaseAt(float tf) const {
  if (curve) {
    // With the last key at time 2, a fraction of 0.5 reads the curve at 1. Unlike an ease, a curve
    // is not pinned to 0 and 1 at its ends.
    const float last = curve->keys.empty() ? 1.0f : curve->keys.back().time;
    return curve->Evaluate(tf * last);
  }
  if (tf <= 0.0f) return 0.0f;
  if (tf >= 1.0f) return 1.0f;
  // Seconds become a fraction of one loop: 0.6 s over a 2 s duration is 0.3.
  const float p = period > 0.0f && duration > 0.0f ? period / duration : 0.0f;
  return Easing::Evaluate(ease, tf, overshoot, p);
}

float TweenCore::Mirrored(int64_t loop, float f) const {
  return loopType == LoopType::Yoyo && (loop % 2) == 1 ? 1.0f - f : f;
}

void TweenCore::Fire(std::vector<Callback>& list) {
  // By index over copies: a callback may add callbacks or kill this tween.
  for (size_t i = 0; i < list.size() && !dead; ++i) {
    // A copy, because adding a callback from inside the call may reallocate the list.
    Callback fn = list[i];
    try {
      if (fn) fn();
    } catch (const std::exception& e) {
      Log::Exception(e, target.Get() ? target.Get()->Name() : "Tween");
    }
  }
}

bool TweenCore::Goto(double pos, bool forward) {
  if (!started) {
    // Set before Capture and onStart, so a nested call to Goto from a callback does not capture or
    // start again.
    started = true;
    Capture();
    Fire(onStart);
    if (dead) return false;
  }
  const int64_t count = loops < 0 ? -1 : std::max(1, loops);
  if (duration <= 0) {
    // A zero-length tween shows a whole loop per update, so an infinite one never spins.
    const int64_t last = count < 0 ? completedLoops_ : count - 1;
    loopTime_ = 0;
    Show(last, 1.0f, forward);
    if (dead) return false;
    Fire(onUpdate);
    const int64_t done = last + 1;
    while (!dead && completedLoops_ < done) {
      ++completedLoops_;
      Fire(onStepComplete);
    }
    return count >= 0 && !dead;
  }
  const double total = count < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * count;
  if (pos >= total - kTimeEpsilon) pos = total;
  pos = std::clamp(pos, 0.0, total);
  const bool atEnd = pos >= total;
  // A loop boundary shows the end of the loop before it.
  int64_t loop = pos <= 0 ? 0 : static_cast<int64_t>(std::ceil(pos / duration)) - 1;
  // With duration 2, position 4 is loop 1 at fraction 1, and position 4.5 is loop 2 at 0.25.
  float f = static_cast<float>((pos - static_cast<double>(loop) * duration) / duration);
  f = std::clamp(f, 0.0f, 1.0f);
  // Set outright, so rounding cannot leave the last frame short of the final value.
  if (atEnd) {
    loop = count - 1;
    f = 1.0f;
  }
  position_ = pos;
  loopTime_ = atEnd ? duration : std::clamp(pos - static_cast<double>(loop) * duration, 0.0, static_cast<double>(duration));
  Show(loop, f, forward);
  if (dead) return false;
  Fire(onUpdate);
  if (forward) {
    // One OnStepComplete per loop passed: a jump from loop 0 into the middle of loop 3 fires
    // three.
    const int64_t done = f >= 1.0f ? loop + 1 : loop;
    while (!dead && completedLoops_ < done) {
      ++completedLoops_;
      Fire(onStepComplete);
    }
  } else {
    // Lowered without callbacks, so loops played forward again report their completion again.
    completedLoops_ = std::min(completedLoops_, loop);
  }
  return atEnd && !dead;
}

void TweenCore::Update(double dt) {
  if (dead || reachedEnd) return;
  // Comes before the pause test, so a paused tween also dies with its target.
  if (TargetGone()) {
    Kill();
    return;
  }
  if (paused) return;
  if (!delayDone_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay - kTimeEpsilon) return;
    // Time beyond the delay counts as play: delay 0.5 with 0.52 elapsed starts the tween at 0.02.
    dt = std::max(0.0, delayElapsed_ - delay);
    delayDone_ = true;
  }
  const bool end = Goto(started ? position_ + dt : dt, true);
  if (!end || dead) return;
  // Set before onComplete, so a Complete called from that callback goes straight to Kill instead
  // of firing it twice.
  reachedEnd = true;
  Fire(onComplete);
  if (!dead && autoKill) Kill();
}

void TweenCore::Kill() {
  if (dead) return;
  dead = true;
  // OnKill runs even though the tween is already dead to every other call.
  std::vector<Callback> kills;
  kills.swap(onKill);
  for (auto& fn : kills) {
    try {
      if (fn) fn();
    } catch (const std::exception& e) {
      Log::Exception(e, "Tween");
    }
  }
}

void TweenCore::Complete(bool withCallbacks) {
  if (dead || completing_) return;
  // Stops a callback that calls Complete from starting it over.
  completing_ = true;
  if (!reachedEnd) {
    if (loops >= 0 || duration <= 0) {
      // Goto clamps infinity to the total length.
      Goto(std::numeric_limits<double>::infinity(), true);
    } else {
      // Infinite: the end of the loop it is in.
      const int64_t loop = position_ <= 0 ? 0 : static_cast<int64_t>(std::ceil(position_ / duration)) - 1;
      // With duration 2 and position 5 the loop is 2 and its end is 6.
      const double end = static_cast<double>(loop + 1) * duration;
      Goto(end, true);
      // Goto shows a boundary as the end of the loop before it: exactly this loop's end.
    }
    if (!dead && withCallbacks) Fire(onComplete);
  }
  Kill();
}

void TweenCore::ResetProgress() {
  position_ = 0;
  completedLoops_ = 0;
  nestedDone_ = false;
  reachedEnd = false;
}

void TweenCore::Restart() {
  if (dead) return;
  // Puts the start values back before progress is cleared. started stays true, so they are not
  // captured again and OnStart does not repeat.
  if (started) RewindNested();
  ResetProgress();
  delayElapsed_ = 0;
  delayDone_ = false;
  paused = false;
}

void TweenCore::RewindNested() {
  if (!started) return;
  loopTime_ = 0;
  Show(0, 0.0f, false);
  ResetProgress();
}

void TweenCore::SeekNested(double t, bool forward) {
  t -= std::max(0.0f, delay);
  if (t < 0 && t >= -kTimeEpsilon) t = 0;
  // A tween ahead of the playhead is left alone until reached, so Capture sees what earlier items
  // have done by then.
  if (t < 0) {
    // Played backwards past its place: back to its start.
    if (!forward && started) {
      loopTime_ = 0;
      Show(0, 0.0f, false);
      ResetProgress();
    }
    return;
  }
  // A finished tween must stop writing, or it would fight later items on the same value and fire
  // onComplete again.
  if (forward && nestedDone_) return;
  const bool end = Goto(t, forward);
  if (!forward) {
    nestedDone_ = false;
    return;
  }
  if (end) {
    nestedDone_ = true;
    Fire(onComplete);
  }
}

}  // namespace engine
