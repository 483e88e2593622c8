/*
 * Represents a duration as a single signed 64-bit tick count, from which the components, totals
 * and text are computed on demand. Integer construction and arithmetic are exact within that
 * range, while the factories taking doubles round. As the tick count is the sole state, spans
 * built from different units compare directly.
 */
#pragma once
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A signed duration in 100-ns ticks.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  // Explicit, so a bare integer is not silently taken as a tick count.
  explicit constexpr TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Components are summed and need not be in their usual ranges: 25 hours gives one day and one
  // hour, and 1 hour with -30 minutes gives 30 minutes. The int64_t constants make each product
  // 64-bit.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
               milliseconds * TicksPerMillisecond) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  // Rounded to the nearest tick; NaN gives zero and values past the range saturate.
  static TimeSpan FromMilliseconds(double ms);
  static TimeSpan FromSeconds(double s);
  static TimeSpan FromMinutes(double m);
  static TimeSpan FromHours(double h);
  static TimeSpan FromDays(double d);

  constexpr int64_t Ticks() const { return ticks_; }
  // Components, each truncated toward zero and carrying the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // The remainder keeps the sign, so -90 minutes reads as -1 hours and -30 minutes.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  // The totals express the whole span in one unit: 90 minutes has TotalHours 1.5 but Hours 1.
  // Beyond 2^53 ticks, about 28 years, the conversion to double can round off single ticks.
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

  // "[-][d.]hh:mm:ss[.fffffff]": "03:00:00", "-05:00:00", "1.02:03:04.5000000".
  std::string ToString() const;

  // Arithmetic does not saturate as the factories do: results must fit in 64 bits, and the
  // smallest span has no positive counterpart.
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
  friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
  // Compares ticks, so 60 seconds equals 1 minute.
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace engine
