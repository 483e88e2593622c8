/*
 * Pins down the date and time types: text by pattern, strict parsing, calendar arithmetic, epoch
 * conversion, time spans and the clocks. Tables of cases drive the text tests and print the
 * failing entry. Equality between dates ignores their kind, so kind is checked separately where it
 * matters. The clock tests advance a manual clock directly or by stepping the world, and keep the
 * adjustable wall time apart from the tick count and monotonic time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

TEST(DateTime, TextByPattern) {
  const DateTime t(2024, 3, 5, 7, 8, 9, 45, DateTimeKind::Utc);
  // A single letter prints without padding and a doubled one pads to two digits. Quoted text and a
  // character after a backslash are copied as they are. Fraction digits are cut, not rounded: 45
  // ms is .0450000, so "f" gives 0 and "ff" gives 04.
  struct Case {
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 07:08:09.045"},
      {"d/M/yy H:m:s", "5/3/24 7:8:9"},
      {"yyyyMMdd", "20240305"},
      {"'at' HH\\h", "at 07h"},
      {"fffffff", "0450000"},
      {"f", "0"},
      {"ff", "04"},
      {"yyyy_MM_dd", "2024_03_05"},
  };
  for (const Case& c : cases) EXPECT_EQ(t.ToString(c.pattern), c.expected) << c.pattern;
  EXPECT_EQ(t.ToInvariantString(), "03/05/2024 07:08:09");
  EXPECT_EQ(DateTime(9, 1, 2).ToString("yyyy yy"), "0009 09");
  EXPECT_EQ(DateTime::MinValue().ToInvariantString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
}

TEST(DateTime, ParseInvariant) {
  // The accepted form is month/day/year, with one or two digits for month and day and exactly four
  // for the year. The time is optional but needs at least hours and minutes, and spaces around the
  // whole text are allowed. Anything else, including a date that does not exist, gives an empty
  // result rather than being rolled over.
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  } cases[] = {
      {"03/05/2024 07:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
      {"3/5/2024 7:8:9", DateTime(2024, 3, 5, 7, 8, 9)},
      {"3/5/2024", DateTime(2024, 3, 5)},
      {"12/31/1999 23:59", DateTime(1999, 12, 31, 23, 59)},
      {"  2/29/2024 10:00:00  ", DateTime(2024, 2, 29, 10)},
      {"2/29/2023", std::nullopt},
      {"13/01/2024", std::nullopt},
      {"0/1/2024", std::nullopt},
      {"1/32/2024", std::nullopt},
      {"1/1/24", std::nullopt},
      {"1/1/20245", std::nullopt},
      {"001/1/2024", std::nullopt},
      {"1/1/2024 24:00:00", std::nullopt},
      {"1/1/2024 10:60", std::nullopt},
      {"1/1/2024 10", std::nullopt},
      {"1/1/2024 10:00:", std::nullopt},
      {"1/1/2024T10:00", std::nullopt},
      {"1/1/2024 10:00:00 PM", std::nullopt},
      {"1/1/0000", std::nullopt},
      {"1-1-2024", std::nullopt},
      {"", std::nullopt},
      {"garbage", std::nullopt},
      {"\xff/1/2024", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = DateTime::ParseInvariant(c.text);
    EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.text;
    // Reading an empty optional is undefined, so the values are compared only when both exist; a
    // mismatch has already been reported above.
    if (got && c.expected) {
      EXPECT_EQ(*got, *c.expected) << c.text;
      EXPECT_EQ(got->Kind(), DateTimeKind::Unspecified);
    }
  }
  // The invariant text reads back to the same second.
  const DateTime t(2031, 11, 7, 18, 4, 59, 999, DateTimeKind::Local);
  // The text has no milliseconds, so the 999 are taken off before comparing. It does not carry the
  // kind either, but equality ignores that.
  EXPECT_EQ(DateTime::ParseInvariant(t.ToInvariantString()), t.AddMilliseconds(-999));
}

TEST(DateTime, FieldsRollOverAndCalendarQueries) {
  // The constructor carries out-of-range fields over, where ParseInvariant refuses them: month 13
  // becomes January of the next year, and day 0 the last day of the month before.
  EXPECT_EQ(DateTime(2023, 13, 1), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime(2024, 3, 0), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 1, 1, 25, 0, 0), DateTime(2024, 1, 2, 1, 0, 0));
  EXPECT_EQ(DateTime(2024, 0, 1), DateTime(2023, 12, 1));

  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  // 31 days of January plus 28 of February plus 1 make 60.
  EXPECT_EQ(DateTime(2023, 3, 1).DayOfYear(), 60);
  EXPECT_EQ(DateTime(2024, 1, 1).DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2000, 2, 29).DayOfWeek(), DayOfWeek::Tuesday);
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);

  const DateTime t(2024, 2, 28, 22, 30, 15, 250, DateTimeKind::Local);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 28);
  EXPECT_EQ(t.Hour(), 22);
  EXPECT_EQ(t.Minute(), 30);
  EXPECT_EQ(t.Second(), 15);
  EXPECT_EQ(t.Millisecond(), 250);
  EXPECT_EQ(t.Date(), DateTime(2024, 2, 28));
  // Date drops the time of day but keeps the kind, which the equality above cannot show.
  EXPECT_EQ(t.Date().Kind(), DateTimeKind::Local);
  EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 22, 30, 15, 250));
}

TEST(DateTime, ArithmeticAndComparisonsIgnoreKind) {
  const DateTime utc(2024, 2, 28, 12, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local(2024, 2, 28, 12, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_FALSE(utc < local);
  EXPECT_LT(utc, local.AddMilliseconds(1));

  // 36 hours after noon on 28 February is the midnight that ends the 29th. It is written here as
  // hour 24, which rolls over to 1 March 00:00.
  EXPECT_EQ(utc.AddDays(1.5), DateTime(2024, 2, 29, 24, 0, 0));
  EXPECT_EQ(utc.AddDays(1.5).Kind(), DateTimeKind::Utc);
  // 43200 s are 12 hours back to midnight, and the extra half second crosses into the 27th.
  EXPECT_EQ(utc.AddSeconds(-43200.5), DateTime(2024, 2, 27, 23, 59, 59, 500));
  EXPECT_EQ(utc.AddHours(-12).AddMinutes(30), DateTime(2024, 2, 28, 0, 30, 0));
  EXPECT_EQ(utc + TimeSpan(1, 0, 0, 0), DateTime(2024, 2, 29, 12, 0, 0));
  EXPECT_EQ(utc - TimeSpan::FromHours(36), DateTime(2024, 2, 27, 0, 0, 0));
  EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
  EXPECT_EQ((DateTime(2024, 1, 1) - DateTime(2024, 1, 1, 0, 0, 1, 500)).TotalSeconds(), -1.5);

  // Far past either end saturates instead of wrapping.
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MinValue().AddDays(1e300), DateTime::MaxValue());
  // NaN has no direction to saturate in, so it leaves the date unchanged.
  EXPECT_EQ(utc.AddSeconds(std::numeric_limits<double>::quiet_NaN()), utc);
}

TEST(DateTime, EpochSecondsOfTheCivilReading) {
  // The kind shifts nothing: the fields are counted as they stand, so Local and Utc give the same
  // number.
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Local).SecondsSinceEpoch(), 1704067200);
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).SecondsSinceEpoch(), 1704067200);
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 999).SecondsSinceEpoch(), 1);
  // Half a second before the epoch is -0.5, which is cut to 0; rounding down would give -1.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).SecondsSinceEpoch(), 0);  // toward zero
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 58).SecondsSinceEpoch(), -2);
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 7).UnixMilliseconds(), 1704067200007);

  const DateTime fromUnix = DateTime::FromUnixSeconds(1704067200, DateTimeKind::Local);
  EXPECT_EQ(fromUnix, DateTime(2024, 1, 1));
  EXPECT_EQ(fromUnix.Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromUnixSeconds(-1), DateTime(1969, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime::FromUnixMilliseconds(951782400123), DateTime(2000, 2, 29, 0, 0, 0, 123));
  // Seconds far outside the calendar are clamped to its ends, so the conversion to ticks must not
  // overflow on the way.
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
}

TEST(TimeSpan, TextAndComponents) {
  // A single constructor argument is a count of ticks of 100 ns, so TimeSpan(1) prints as
  // .0000001; four or five arguments start with days. Days and fraction appear only when they are
  // not zero, and the fraction always has seven digits. The smallest int64 has no positive
  // counterpart in that type, so its text cannot be made by simply negating it.
  struct Case {
    TimeSpan span;
    const char* expected;
  } cases[] = {
      {TimeSpan(), "00:00:00"},
      {TimeSpan::FromHours(3), "03:00:00"},
      {TimeSpan::FromHours(-5), "-05:00:00"},
      {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
      {TimeSpan(1), "00:00:00.0000001"},
      {-TimeSpan(12, 2, 3, 4), "-12.02:03:04"},
      {TimeSpan::FromMinutes(90.25), "01:30:15"},
      {TimeSpan(std::numeric_limits<int64_t>::min()), "-10675199.02:48:05.4775808"},
      {TimeSpan(std::numeric_limits<int64_t>::max()), "10675199.02:48:05.4775807"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.span.ToString(), c.expected) << c.span.Ticks();

  const TimeSpan back = -TimeSpan(1, 12, 30, 45, 500);
  // Every component of a negative span carries the sign, so together they add up to the whole.
  EXPECT_EQ(back.Days(), -1);
  EXPECT_EQ(back.Hours(), -12);
  EXPECT_EQ(back.Minutes(), -30);
  EXPECT_EQ(back.Seconds(), -45);
  EXPECT_EQ(back.Milliseconds(), -500);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(-90.5).TotalSeconds(), -90.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
  // Out-of-range values clamp to the int64 limits, while NaN becomes a zero span.
  EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan());
}

TEST(ManualClock, StepsWithTheWorldAndCanGoBack) {
  test::HeadlessWorld hw;
  ManualClock& clock = hw.clock();
  // The world installs its own clock as the current one, so code that asks Clock::Current sees the
  // time set here.
  ASSERT_EQ(&Clock::Current(), &clock);
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(clock.UnixTimeMs(), 1704067200000);

  // 60 steps make one second, so a default step is 1/60 s.
  hw.Step(60);
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 1, 1, 0, 0, 1));
  EXPECT_EQ(clock.TickCount(), 1000);
  EXPECT_NEAR(clock.Monotonic(), 1.0, 1e-6);

  clock.SetUtcOffset(TimeSpan::FromHours(3));
  EXPECT_EQ(clock.UtcOffset().ToString(), "03:00:00");
  // The offset changes the local reading alone; UTC stays at 00:00:01.
  EXPECT_EQ(clock.LocalNow(), DateTime(2024, 1, 1, 3, 0, 1));
  EXPECT_EQ(clock.LocalNow().Kind(), DateTimeKind::Local);

  // The player sets the device clock back: the wall reading moves, monotonic time and ticks do not.
  clock.Advance(-7200);
  EXPECT_EQ(clock.UtcNow(), DateTime(2023, 12, 31, 22, 0, 1));
  EXPECT_EQ(clock.TickCount(), 1000);
  EXPECT_NEAR(clock.Monotonic(), 1.0, 1e-6);
  clock.Set(DateTime(2020, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(clock.UtcNow(), DateTime(2020, 6, 1, 12, 0, 0));
  hw.Step(30);
  EXPECT_EQ(clock.UtcNow(), DateTime(2020, 6, 1, 12, 0, 0, 500));
  // Set moved the wall time by years without touching the ticks: 1000 before it plus 500 for the
  // 30 steps give 1500.
  EXPECT_EQ(clock.TickCount(), 1500);

  // A local reading is taken at the current offset.
  clock.Set(DateTime(2020, 6, 1, 15, 0, 0, 0, DateTimeKind::Local));
  // 15:00 local at an offset of +3 hours is 12:00 UTC. Changing the offset later keeps that UTC
  // time and moves the local reading to 07:00.
  EXPECT_EQ(clock.UtcNow(), DateTime(2020, 6, 1, 12, 0, 0));
  clock.SetUtcOffset(TimeSpan::FromHours(-5));
  EXPECT_EQ(clock.UtcOffset().ToString(), "-05:00:00");
  EXPECT_EQ(clock.LocalNow(), DateTime(2020, 6, 1, 7, 0, 0));
}

TEST(ManualClock, TickCountWrapsAtTheInt32Limit) {
  ManualClock clock;
  // This many seconds is 2147483647 ms, the largest int32 value, so one more millisecond wraps to
  // the smallest.
  clock.Advance(2147483.647);
  EXPECT_EQ(clock.TickCount(), std::numeric_limits<int32_t>::max());
  clock.Advance(0.001);
  EXPECT_EQ(clock.TickCount(), std::numeric_limits<int32_t>::min());
}

TEST(SystemClock, ReadsAreConsistent) {
  SystemClock clock;
  const DateTime utc = clock.UtcNow();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_GT(utc, DateTime(2020, 1, 1));
  EXPECT_EQ(clock.LocalNow().Kind(), DateTimeKind::Local);
  // Real time cannot be predicted, so the test only sets bounds: UTC offsets in use lie within 14
  // hours either way.
  EXPECT_LE(TimeSpan::FromHours(-14), clock.UtcOffset());
  EXPECT_LE(clock.UtcOffset(), TimeSpan::FromHours(14));
  const double a = clock.Monotonic();
  // Equality is allowed, since two reads in a row may fall on the same clock value.
  EXPECT_LE(a, clock.Monotonic());
}

}  // namespace
