/*
 * Turns fractional units into whole 100-ns ticks, and formats a tick count as text by splitting
 * its magnitude into fields.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

TimeSpan FromUnits(double value, double ticksPerUnit) {
  // NaN fails both limit tests below and would reach the integer cast, which is undefined for it.
  if (std::isnan(value)) return TimeSpan();
  const double ticks = std::round(value * ticksPerUnit);
  // 2^63 as a double: anything at or beyond it would overflow the conversion.
  constexpr double limit = 9223372036854775808.0;
  if (ticks >= limit) return TimeSpan(std::numeric_limits<int64_t>::max());
  if (ticks <= -limit) return TimeSpan(std::numeric_limits<int64_t>::min());
  return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double s) { return FromUnits(s, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double m) { return FromUnits(m, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double h) { return FromUnits(h, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double d) { return FromUnits(d, TicksPerDay); }

std::string TimeSpan::ToString() const {
  // Unsigned magnitude so the most negative span does not overflow.
  const bool negative = ticks_ < 0;
  // For -1.5 seconds, ticks_ is -15,000,000 and t is 15,000,000, which splits into 1 second and a
  // fraction of 5,000,000, giving "-00:00:01.5000000".
  const uint64_t t = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const uint64_t days = t / TicksPerDay;
  const unsigned hours = static_cast<unsigned>(t / TicksPerHour % 24);
  const unsigned minutes = static_cast<unsigned>(t / TicksPerMinute % 60);
  const unsigned seconds = static_cast<unsigned>(t / TicksPerSecond % 60);
  const unsigned fraction = static_cast<unsigned>(t % TicksPerSecond);

  // The longest text is 26 characters: a sign, 8 digits of days, two dots, 8 characters of time
  // and 7 of fraction.
  char buf[64];
  int n = 0;
  if (negative) buf[n++] = '-';
  if (days != 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
  n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
  // Padded to seven digits because one tick is 0.0000001 s: a fraction of 5 must read ".0000005".
  if (fraction != 0) std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
  return buf;
}

}  // namespace engine
