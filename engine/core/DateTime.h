#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A civil date and time to the millisecond, years 1..9999, tagged with a kind. The kind is a label only:
// arithmetic and comparisons work on the civil reading and never convert between zones.
class DateTime {
 public:
  constexpr DateTime() = default;  // 0001-01-01 00:00:00, Unspecified
  // Fields past their range roll over (month 13 is January of the next year); the result is kept in range.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue();
  // The Unix epoch plus whole seconds (or milliseconds), labelled with `kind`.
  static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
  static DateTime FromUnixMilliseconds(int64_t ms, DateTimeKind kind = DateTimeKind::Utc);
  // "M/d/yyyy[ H:m[:s]]" with one- or two-digit fields; nullopt for anything else. Kind Unspecified.
  static std::optional<DateTime> ParseInvariant(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  DateTimeKind Kind() const { return kind_; }
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const;
  DateTime WithKind(DateTimeKind kind) const;

  // Added amounts are rounded to the millisecond.
  DateTime Add(TimeSpan span) const;
  DateTime AddDays(double days) const;
  DateTime AddHours(double hours) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMilliseconds(double ms) const;

  // Whole seconds (truncated toward zero) / milliseconds from 1970-01-01 00:00 to the civil reading, kind ignored.
  int64_t SecondsSinceEpoch() const;
  int64_t UnixMilliseconds() const;

  // Tokens yyyy yy MM M dd d HH H mm m ss s fff..f; text in quotes and other characters are copied.
  std::string ToString(std::string_view pattern) const;
  std::string ToInvariantString() const;  // "MM/dd/yyyy HH:mm:ss"

  friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
    return TimeSpan((a.ms_ - b.ms_) * TimeSpan::TicksPerMillisecond);
  }
  friend DateTime operator+(const DateTime& a, TimeSpan s) { return a.Add(s); }
  friend DateTime operator-(const DateTime& a, TimeSpan s) { return a.Add(-s); }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ms_ == b.ms_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ms_ <=> b.ms_; }

 private:
  DateTime(int64_t ms, DateTimeKind kind);
  DateTime AddMs(double ms) const;

  int64_t ms_ = 0;  // milliseconds since 0001-01-01 00:00:00 of the civil reading
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
