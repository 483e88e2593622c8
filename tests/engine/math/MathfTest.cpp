/*
 * Fixes the results of the scalar math helpers at the inputs where implementations tend to differ:
 * ties in rounding, NaN and infinity, limits out of order, angles across the wrap point and steps
 * of zero length. Most tests run a table of inputs and expected values. SmoothDamp is the one with
 * state, since its velocity is passed in and updated by each call.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Mathf, RoundsHalfToEven) {
  struct Case {
    float in;
    float out;
  };
  // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The last two inputs sit just beside
  // 2.5 and must round by the side they are on. EXPECT_EQ treats -0 and 0 as equal, so the sign of
  // zero is not checked.
  const Case cases[] = {{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {-1.5f, -2.0f}, {-0.5f, -0.0f},
                        {3.5f, 4.0f}, {2.4999998f, 2.0f}, {2.5000002f, 3.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  EXPECT_EQ(Mathf::RoundHalfAwayFromZero(2.5f), 3.0f);
  EXPECT_EQ(Mathf::RoundHalfAwayFromZero(-2.5f), -3.0f);
}

TEST(Mathf, RoundDigitsScalesThenRoundsHalfToEven) {
  struct Case {
    double in;
    int digits;
    double out;
  };
  // 2.675 is stored just below 2.675, but 2.675 * 100 rounds to exactly 267.5, which goes to the even 268.
  const Case cases[] = {{0.125, 2, 0.12}, {0.375, 2, 0.38}, {2.675, 2, 2.68}, {-0.125, 2, -0.12},
                        {2.5, 0, 2.0},    {1250.0, -2, 1200.0}, {1350.0, -2, 1400.0}};
  // Negative digits round to the left of the point: 1250 / 100 = 12.5 goes to the even 12 and
  // gives 1200, while 1350 becomes 13.5, then 14, then 1400.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Mathf::RoundDigits(c.in, c.digits), c.out) << c.in << " " << c.digits;
}

TEST(Mathf, ConversionsToIntAreDefinedForEveryInput) {
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  constexpr int kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    float in;
    int trunc, floor, ceil, round;
  };
  // Values beyond the int range saturate and NaN becomes 0, because a plain cast of either is
  // undefined in C++. The input 2147483648 is one above the largest int, which a float cannot hold
  // exactly. For -1.7 the four functions differ: -1, -2, -1, -2.
  const Case cases[] = {
      {kInf, kMax, kMax, kMax, kMax},     {-kInf, kMin, kMin, kMin, kMin}, {kNaN, 0, 0, 0, 0},
      {3e9f, kMax, kMax, kMax, kMax},     {-3e9f, kMin, kMin, kMin, kMin}, {-2147483648.0f, kMin, kMin, kMin, kMin},
      {2147483648.0f, kMax, kMax, kMax, kMax}, {-1.7f, -1, -2, -1, -2},    {1.7f, 1, 1, 2, 2},
      {-0.0f, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::TruncToInt(c.in), c.trunc) << c.in;
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
  }
  EXPECT_EQ(Mathf::TruncToInt(static_cast<double>(kNaN)), 0);
  // A double can hold the fraction here: dropping .9 leaves exactly the limit, so this is in range
  // and must not wrap.
  EXPECT_EQ(Mathf::TruncToInt(2147483647.9), kMax);
  EXPECT_EQ(Mathf::TruncToInt(-2147483648.9), kMin);
}

TEST(Mathf, ClampLeavesTheValueWhenALimitIsNaN) {
  // Comparisons with NaN are false, so a NaN limit never replaces the value, while the other limit
  // still applies, as the next line shows.
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, kNaN), 5.0f);
  EXPECT_EQ(Mathf::Clamp(5.0f, kNaN, 1.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(-5.0f, kNaN, kNaN), -5.0f);
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, kInf), 5.0f);
  // Inverted limits: the lower one is tested first and wins.
  EXPECT_EQ(Mathf::Clamp(0.5f, 1.0f, 0.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(7, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-7, 0, 3), 0);
}

TEST(Mathf, InterpolationHelpers) {
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // An empty range would divide 0 by 0; the result is 0 instead of NaN.
  EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // Negative zero compares equal to zero, so it counts as positive here.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  // The smooth-step weight at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  // The remaining distance of 1 is less than the step of 3, so the result stops on the target.
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Mathf, AngleHelpersWrapIntoTheHalfOpenRange) {
  struct Case {
    float current, target, delta;
  };
  // Differences lie in (-180, 180]: a half turn either way reads as +180, and 190 is shorter as
  // -170.
  const Case cases[] = {{0, 180, 180}, {0, -180, 180}, {0, 190, -170}, {350, 10, 20},
                        {10, 350, -20}, {0, 720, 0},   {0, 540, 180},  {-90, 270, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " " << c.target;
  // The result is not wrapped: 350 + 20 * 0.5 gives 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // A step larger than the 20 degrees left returns the target as given, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
  // The wave has a period of 4, so 3.5 is on the way down: 4 - 3.5 = 0.5.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(-0.5f, 2.0f), 0.5f);
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
  float value = 0.0f, velocity = 0.0f;
  float previous = value;
  // 300 steps of 1/60 s make 5 s, long enough against a smooth time of 0.3 s to settle. The
  // velocity must carry over between calls, and comparing with the previous value catches any step
  // backwards.
  for (int i = 0; i < 300; ++i) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);

  // maxSpeed caps how far away the target is taken to be: at most maxSpeed * smoothTime.
  velocity = 0.0f;
  const float capped = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.01f, 0.1f, 5.0f);
  EXPECT_GT(capped, 0.0f);
  // The cap is 5 * 0.01 = 0.05, although the target is 100 away.
  EXPECT_LE(capped, 0.05f);

  // A zero step while at the target must not poison the velocity.
  velocity = 3.0f;
  EXPECT_EQ(Mathf::SmoothDamp(2.0f, 2.0f, velocity, 0.3f, 0.0f), 2.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  // Zero needs its own check, as the usual n & (n - 1) test would accept it.
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
  EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
  // An exact power is returned unchanged, and 0 is raised to 1.
  EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
  EXPECT_EQ(Mathf::NextPowerOfTwo(0), 1);
}

}  // namespace
}  // namespace engine
