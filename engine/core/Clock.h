#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine {

// The wall and monotonic time the game reads. Tests install a ManualClock so nothing depends on real time.
// Main thread only.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  virtual TimeSpan UtcOffset() const = 0;
  // The local civil reading (UtcNow + UtcOffset), kind Local.
  DateTime LocalNow() const;
  int64_t UnixTimeMs() const { return UtcNow().UnixMilliseconds(); }
  virtual double Monotonic() const = 0;  // seconds from an arbitrary start; never goes back
  virtual int32_t TickCount() const = 0; // milliseconds, wraps at the int32 limits
  // Called by the world once per frame with the unscaled frame time; only a manual clock moves.
  virtual void Step(double dt) { (void)dt; }

  static Clock& Current();
  // nullptr restores the system clock.
  static void SetCurrent(std::shared_ptr<Clock> clock);
};

// Real time from the operating system.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan UtcOffset() const override;
  double Monotonic() const override;
  int32_t TickCount() const override;
};

// A clock that moves only when told: each Step(dt), Advance, or Set. The wall reading may be set back (as a
// player changing the device clock); Monotonic and TickCount move only forward.
class ManualClock final : public Clock {
 public:
  // Default start: 2024-01-01 00:00:00 UTC, offset zero.
  ManualClock();
  explicit ManualClock(DateTime utc, TimeSpan utcOffset = TimeSpan());

  DateTime UtcNow() const override;
  TimeSpan UtcOffset() const override { return offset_; }
  double Monotonic() const override { return monotonic_; }
  int32_t TickCount() const override;
  void Step(double dt) override { Advance(dt); }

  // Sets the wall clock; a Local reading is taken as local time at the current offset.
  void Set(DateTime now);
  // Moves the wall clock by `seconds`; forward amounts also move the monotonic time.
  void Advance(double seconds);
  void SetUtcOffset(TimeSpan offset) { offset_ = offset; }

 private:
  int64_t wallAnchorMs_ = 0;     // Unix ms of the wall reading at monotonicAnchor_
  double monotonicAnchor_ = 0;   // monotonic seconds when the wall was last set
  double monotonic_ = 0;
  TimeSpan offset_;
};

}  // namespace engine
