/*
 * Implements calendar arithmetic on a single count of milliseconds since 0001-01-01. Calendar
 * fields are turned into that count by DaysFromCivil and read back by CivilFromDays, while the
 * time of day comes from plain remainders. Every new count goes through the private constructor or
 * the field constructor, both of which clamp it to 0..MaxMs, so the accessors never divide a
 * negative number. Amounts to add are bounded before the sum, which keeps the 64-bit arithmetic
 * from overflowing.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr int64_t MsPerDay = 86'400'000;
constexpr int64_t EpochDays = 719'162;                 // 0001-01-01 to 1970-01-01
// Years 1 to 9999 hold 3,652,059 days; the last valid millisecond is one before the next midnight.
constexpr int64_t MaxMs = 3'652'059 * MsPerDay - 1;  // 9999-12-31 23:59:59.999

// Days since 0001-01-01 of a proleptic Gregorian date (any month/day, rolled over through 64-bit math).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Normalise the month first so month 0 or 13 move the year.
  y += (m - 1) >= 0 ? (m - 1) / 12 : -((12 - m) / 12);
  // Wraps the month into 1..12, also for negative input: month 0 becomes 12 after the line above
  // took one year off, and month 13 becomes 1 with one year added.
  m = ((m - 1) % 12 + 12) % 12 + 1;
  // Years are counted from March here, so January and February belong to the year before and a
  // leap day falls at the very end.
  y -= m <= 2;
  // Subtracting 399 first makes the division round down for negative years, which keeps yoe in
  // 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Days from March 1 to the first of the month: March gives 0, April (153 + 2) / 5 = 31, February
  // (153 * 11 + 2) / 5 = 337.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // era*146097 + doe - 719468 counts from 1970-01-01; shift to 0001-01-01. The day of month is added last.
  return era * 146097 + doe - 719468 + EpochDays + (d - 1);
}

struct Civil {
  int year, month, day;
};

// Inverse of DaysFromCivil, using the same March-based years. Day 0 gives z = 306, era 0, yoe 0,
// doy 306, mp 10, and so day 1, month 1, year 1.
Civil CivilFromDays(int64_t days) {
  const int64_t z = days - EpochDays + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days passed so far before dividing by 365. Without this the last day of a
  // leap year would count as the next year: doe 1460 gives 1459 / 365 = 3, not 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1..12, as it indexes the table directly.
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

int64_t ClampMs(int64_t ms) { return std::clamp<int64_t>(ms, 0, MaxMs); }

// Reads 1..maxDigits ASCII digits at text[pos].
bool ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& out) {
  int value = 0, count = 0;
  while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++count;
  }
  out = value;
  // A digit left over after maxDigits is a failure, so "123/" is refused as a two-digit field
  // instead of being split. On failure pos may already have moved.
  return count >= minDigits && !(pos < text.size() && text[pos] >= '0' && text[pos] <= '9');
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void AppendNumber(std::string& out, long long value, int minDigits) {
  char buf[32];
  // The width is a minimum: 7 with two digits gives "07", while a longer value is written whole.
  std::snprintf(buf, sizeof buf, "%0*lld", minDigits, value);
  out += buf;
}

}  // namespace

DateTime::DateTime(int64_t ms, DateTimeKind kind) : ms_(ClampMs(ms)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  const int64_t days = DaysFromCivil(year, month, day);
  // Any day count beyond these bounds is far outside the range and would only overflow the sum below.
  const int64_t boundedDays = std::clamp<int64_t>(days, -1, MaxMs / MsPerDay + 1);
  // Each field is widened to 64 bits before multiplying, because 1000 hours in milliseconds
  // already exceeds a 32-bit int. Negative fields simply subtract.
  ms_ = ClampMs(boundedDays * MsPerDay + int64_t{hour} * 3'600'000 + int64_t{minute} * 60'000 +
                int64_t{second} * 1000 + millisecond);
}

DateTime DateTime::MaxValue() { return DateTime(MaxMs, DateTimeKind::Unspecified); }

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
  const int64_t limit = MaxMs / 1000 + 1;
  // The bounds lie just outside the valid range, so s * 1000 cannot overflow and input out of
  // range still ends at the first or last valid moment.
  const int64_t s = std::clamp<int64_t>(seconds, -EpochDays * 86400 - 1, limit);
  return DateTime(EpochDays * MsPerDay + s * 1000, kind);
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms, DateTimeKind kind) {
  const int64_t m = std::clamp<int64_t>(ms, -EpochDays * MsPerDay - 1, MaxMs + 1);
  return DateTime(EpochDays * MsPerDay + m, kind);
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  int month, day, year, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, pos, 1, 2, month) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 1, 2, day) ||
      !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, 4, year))
    return std::nullopt;
  size_t afterDate = pos;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  // A time is read only after whitespace. Text that directly follows the year leaves pos short of
  // the end and fails the check below, and trailing spaces alone are accepted.
  if (pos < text.size() && pos > afterDate) {
    if (!ReadNumber(text, pos, 1, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 1, 2, minute))
      return std::nullopt;
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!ReadNumber(text, pos, 1, 2, second)) return std::nullopt;
    }
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
  }
  if (pos != text.size()) return std::nullopt;
  // The month is tested before DaysInMonth is called, since the table lookup relies on it. These
  // checks also stop the constructor from rolling over: 2/30 is refused here but would otherwise
  // become a day in March.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59)
    return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const { return CivilFromDays(ms_ / MsPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ms_ / MsPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ms_ / MsPerDay).day; }
int DateTime::Hour() const { return static_cast<int>(ms_ % MsPerDay / 3'600'000); }
int DateTime::Minute() const { return static_cast<int>(ms_ % 3'600'000 / 60'000); }
int DateTime::Second() const { return static_cast<int>(ms_ % 60'000 / 1000); }
int DateTime::Millisecond() const { return static_cast<int>(ms_ % 1000); }

int DateTime::DayOfYear() const {
  const int64_t days = ms_ / MsPerDay;
  // The difference from January 1 is zero-based, so 1 is added to make that day number 1.
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ms_ / MsPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ms_ - ms_ % MsPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ms_ % MsPerDay * TimeSpan::TicksPerMillisecond); }
DateTime DateTime::WithKind(DateTimeKind kind) const { return DateTime(ms_, kind); }

DateTime DateTime::AddMs(double ms) const {
  // NaN would pass through std::clamp unchanged, and converting it to an integer is undefined.
  if (std::isnan(ms)) return *this;
  // Anything beyond the whole range saturates before the conversion to an integer.
  const double bounded = std::clamp(std::round(ms), -static_cast<double>(MaxMs) - 1, static_cast<double>(MaxMs) + 1);
  return DateTime(ms_ + static_cast<int64_t>(bounded), kind_);
}

DateTime DateTime::Add(TimeSpan span) const {
  // Round half away from zero to the millisecond.
  const int64_t t = span.Ticks();
  // Division truncates toward zero and the remainder keeps the sign of t, so one test on each side
  // is enough: -1.5 ms gives ms = -1 with half a millisecond left over, then -2.
  int64_t ms = t / TimeSpan::TicksPerMillisecond;
  const int64_t rest = t % TimeSpan::TicksPerMillisecond;
  if (rest >= TimeSpan::TicksPerMillisecond / 2) ++ms;
  if (rest <= -TimeSpan::TicksPerMillisecond / 2) --ms;
  return DateTime(ms_ + std::clamp<int64_t>(ms, -MaxMs - 1, MaxMs + 1), kind_);
}

DateTime DateTime::AddDays(double days) const { return AddMs(days * 86'400'000.0); }
DateTime DateTime::AddHours(double hours) const { return AddMs(hours * 3'600'000.0); }
DateTime DateTime::AddMinutes(double minutes) const { return AddMs(minutes * 60'000.0); }
DateTime DateTime::AddSeconds(double seconds) const { return AddMs(seconds * 1000.0); }
DateTime DateTime::AddMilliseconds(double ms) const { return AddMs(ms); }

// Negative for readings before 1970.
int64_t DateTime::UnixMilliseconds() const { return ms_ - EpochDays * MsPerDay; }
int64_t DateTime::SecondsSinceEpoch() const { return UnixMilliseconds() / 1000; }

std::string DateTime::ToString(std::string_view pattern) const {
  const Civil c = CivilFromDays(ms_ / MsPerDay);
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    const char ch = pattern[i];
    if (ch == '\'' || ch == '"') {
      const size_t end = pattern.find(ch, i + 1);
      // A quote that is never closed copies everything up to the end of the pattern.
      const size_t stop = end == std::string_view::npos ? pattern.size() : end;
      out.append(pattern.substr(i + 1, stop - i - 1));
      i = stop == pattern.size() ? stop : stop + 1;
      continue;
    }
    // A backslash copies the next character literally; one that ends the pattern falls through to
    // the default case and is copied itself.
    if (ch == '\\' && i + 1 < pattern.size()) {
      out += pattern[i + 1];
      i += 2;
      continue;
    }
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
    const int n = static_cast<int>(run);
    // Two-letter tokens at most for the fields; longer runs (names of months or days) are not supported.
    auto field = [&](int value) {
      // A false result makes the code after the switch copy the run unchanged, so "MMM" comes out
      // as "MMM".
      if (n > 2) return false;
      AppendNumber(out, value, n);
      return true;
    };
    bool done = true;
    switch (ch) {
      // One or two letters print the year within its century, so 2007 gives "07" for "yy"; longer
      // runs pad the full year, so year 5 gives "0005" for "yyyy".
      case 'y': AppendNumber(out, n <= 2 ? c.year % 100 : c.year, n); break;
      case 'M': done = field(c.month); break;
      case 'd': done = field(c.day); break;
      case 'H': done = field(Hour()); break;
      case 'm': done = field(Minute()); break;
      case 's': done = field(Second()); break;
      case 'f':
        done = n <= 7;
        if (done) {
          // The fraction is cut, not rounded: 45 ms becomes "045", is extended to "0450000", and
          // "ff" prints "04".
          std::string digits;
          AppendNumber(digits, Millisecond(), 3);
          digits.resize(7, '0');
          out.append(digits, 0, n);
        }
        break;
      default: done = false; break;
    }
    if (!done) out.append(pattern.substr(i, run));
    i += run;
  }
  return out;
}

// ParseInvariant can read this form back, but the milliseconds and the kind are lost.
std::string DateTime::ToInvariantString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

}  // namespace engine
