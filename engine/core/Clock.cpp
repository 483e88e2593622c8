/*
 * Supplies the current time from either the operating system or a clock moved by hand. Callers go
 * through Clock::Current, which falls back to the system clock when none is installed, as after a
 * statics reset. ManualClock derives its wall time from an anchor plus the monotonic time elapsed
 * since, so one advance moves both.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Statics.h"

namespace engine {
namespace {

std::shared_ptr<Clock>& Installed() {
  static std::shared_ptr<Clock> clock;
  return clock;
}

SystemClock& System() {
  static SystemClock clock;
  return clock;
}

StaticReset resetClock([] { Installed().reset(); });

// Fixed at the first call, so Monotonic counts from its first use.
std::chrono::steady_clock::time_point ProcessStart() {
  static const auto start = std::chrono::steady_clock::now();
  return start;
}

}  // namespace

DateTime Clock::LocalNow() const { return (UtcNow() + UtcOffset()).WithKind(DateTimeKind::Local); }

Clock& Clock::Current() {
  Clock* installed = Installed().get();
  return installed ? *installed : System();
}

void Clock::SetCurrent(std::shared_ptr<Clock> clock) { Installed() = std::move(clock); }

DateTime SystemClock::UtcNow() const {
  const auto now = std::chrono::system_clock::now();
  const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  return DateTime::FromUnixMilliseconds(ms, DateTimeKind::Utc);
}

TimeSpan SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm_gmtoff is seconds east of UTC, daylight saving included; a failed conversion gives a zero
  // offset.
  if (!localtime_r(&now, &local)) return TimeSpan();
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

double SystemClock::Monotonic() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - ProcessStart()).count();
}

int32_t SystemClock::TickCount() const {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  // Keeps the low 32 bits, so 2147483648 ms reads as -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

ManualClock::ManualClock() : ManualClock(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)) {}

ManualClock::ManualClock(DateTime utc, TimeSpan utcOffset) : offset_(utcOffset) { Set(utc); }

DateTime ManualClock::UtcNow() const {
  // Rounding the total since the anchor, not each step, keeps many short frames from accumulating
  // error.
  const int64_t elapsed = std::llround((monotonic_ - monotonicAnchor_) * 1000.0);
  return DateTime::FromUnixMilliseconds(wallAnchorMs_ + elapsed, DateTimeKind::Utc);
}

int32_t ManualClock::TickCount() const {
  return static_cast<int32_t>(static_cast<uint32_t>(std::llround(monotonic_ * 1000.0)));
}

void ManualClock::Set(DateTime now) {
  const DateTime utc = now.Kind() == DateTimeKind::Local ? now - offset_ : now;
  wallAnchorMs_ = utc.UnixMilliseconds();
  // Re-anchoring makes elapsed time restart at zero, so the new reading holds exactly.
  monotonicAnchor_ = monotonic_;
}

void ManualClock::Advance(double seconds) {
  if (!std::isfinite(seconds)) return;
  if (seconds >= 0) {
    monotonic_ += seconds;
  } else {
    // Going back moves only the anchor: Advance(-5) sets the wall back 5 seconds and leaves
    // monotonic_ as it was.
    Set(UtcNow().AddSeconds(seconds));
  }
}

}  // namespace engine
