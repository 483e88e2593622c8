/*
 * Checks how a curve turns a time into a value: the wrap mode first maps times outside the keys,
 * then the segment between two neighbouring keys is interpolated with their tangents. Small curves
 * with hand-computed results cover Hermite blending, stepped tangents, wrapping, curves with too
 * few or coinciding keys, and the factory helpers. Keys are given as time, value, in tangent, out
 * tangent.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, HermiteSegmentsUseTangentsScaledByTheSegmentLength) {
  // dt = 2: at the midpoint v = 0.5 v0 + 0.125 * dt * out0 + 0.5 v1 - 0.125 * dt * in1.
  const AnimationCurve curve{Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0), Keyframe(3, 1, 0, 0)};
  struct Case {
    float t, v;
  };
  // At t = 1 the sum is 0 + 0.125 * 2 * 2 + 0.5 + 0.125 * 2 * 1 = 1.25, above both key values
  // because the tangents push the curve up. The last segment has equal values and flat tangents,
  // so it stays at 1.
  const Case cases[] = {
      {0.0f, 0.0f},
      {1.0f, 1.25f},
      {0.5f, 0.8125f},  // s = 0.25: h10 = 0.140625, h01 = 0.15625, h11 = -0.046875
      {2.0f, 1.0f},
      {2.5f, 1.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.v) << c.t;
}

TEST(AnimationCurve, InfiniteTangentHoldsTheFirstValueUntilTheNextKey) {
  const AnimationCurve out{Keyframe(0, 1, 0, kInf), Keyframe(1, 5, 0, 0)};
  const AnimationCurve in{Keyframe(0, 1, 0, 0), Keyframe(1, 5, kInf, 0)};
  // One infinite tangent on either side of the segment is enough to make it a step, and the jump
  // comes exactly at the second key's time.
  for (const AnimationCurve& c : {out, in}) {
    EXPECT_EQ(c.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(c.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 5.0f);
  }
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  struct Case {
    WrapMode mode;
    float t;
    float v;
  };
  const Case cases[] = {
      {WrapMode::Clamp, 1.25f, 1.0f},    {WrapMode::Clamp, -0.25f, 0.0f},        {WrapMode::Default, 7.0f, 1.0f},
      {WrapMode::ClampForever, -3.0f, 0.0f}, {WrapMode::Loop, 1.25f, 0.25f},     {WrapMode::Loop, -0.25f, 0.75f},
      {WrapMode::Loop, 3.5f, 0.5f},      {WrapMode::PingPong, 1.25f, 0.75f},     {WrapMode::PingPong, -0.25f, 0.25f},
      {WrapMode::PingPong, 2.25f, 0.25f},
  };
  // The curve is value = time on [0, 1], so each expected value is simply the wrapped time.
  // PingPong has a period of 2: 1.25 reflects to 0.75, while 2.25 starts over at 0.25.
  for (const Case& c : cases) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.preWrapMode = c.mode;
    curve.postWrapMode = c.mode;
    EXPECT_NEAR(curve.Evaluate(c.t), c.v, 1e-5f) << static_cast<int>(c.mode) << " at " << c.t;
  }
  // Pre and post are independent.
  AnimationCurve mixed = AnimationCurve::Linear(0, 0, 1, 1);
  mixed.preWrapMode = WrapMode::Loop;
  EXPECT_NEAR(mixed.Evaluate(-0.25f), 0.75f, 1e-5f);
  // postWrapMode was left at its default, which clamps to the last key.
  EXPECT_EQ(mixed.Evaluate(1.25f), 1.0f);
}

TEST(AnimationCurve, DegenerateCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  // With a single key the tangents of 1 have no effect; the curve is flat on both sides.
  const AnimationCurve one{Keyframe(3, 7, 1, 1)};
  EXPECT_EQ(one.Evaluate(-10), 7.0f);
  EXPECT_EQ(one.Evaluate(10), 7.0f);
  // Two keys at one time: no zero-length segment is ever interpolated.
  AnimationCurve jump{Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0), Keyframe(1, 3, 0, 0), Keyframe(2, 3, 0, 0)};
  jump.postWrapMode = WrapMode::Loop;
  // Where two keys share a time, the later one in the list wins: 3, not 1.
  EXPECT_EQ(jump.Evaluate(1.0f), 3.0f);
  EXPECT_EQ(jump.Evaluate(1.5f), 3.0f);
  // The keys span 2 seconds, so 3.0 loops back to 1.0 and lands on the doubled key again.
  EXPECT_EQ(jump.Evaluate(3.0f), 3.0f);
  // NaN input must still give a finite key value.
  EXPECT_EQ(jump.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3.0f);
}

TEST(AnimationCurve, Helpers) {
  const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(linear.Evaluate(2.5f), 17.5f);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // smooth-step
  EXPECT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.0f);
  // Equal start and end times collapse into one key rather than a segment of zero length.
  EXPECT_EQ(AnimationCurve::Linear(2, 5, 2, 9).Length(), 1);

  // AddKey keeps the keys sorted by time and returns the index where the new key landed. A time
  // already present gives -1 and leaves the old key alone, so keys[1] still holds 7 and not 8.
  AnimationCurve built;
  EXPECT_EQ(built.AddKey(1, 10), 0);
  EXPECT_EQ(built.AddKey(0, 0), 0);
  EXPECT_EQ(built.AddKey(0.5f, 7), 1);
  EXPECT_EQ(built.AddKey(0.5f, 8), -1);
  ASSERT_EQ(built.Length(), 3);
  EXPECT_EQ(built.keys[1].value, 7.0f);
  EXPECT_EQ(built.keys[2].time, 1.0f);
}

}  // namespace
}  // namespace engine
