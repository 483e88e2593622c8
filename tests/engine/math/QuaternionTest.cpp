/*
 * Tests rotations mostly by what they do to vectors, or by comparing them as rotations, since q
 * and -q turn things the same way and Euler angles are not unique. Angles are in degrees, and
 * Euler angles apply z, then x, then y. The closing tests also cover the warning sent through the
 * math log's sink when a look direction is zero.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/MathLog.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

TEST(Quaternion, EulerAnglesReadBackInTheEngineRange) {
  struct Case {
    Vector3 in;
    Vector3 out;
  };
  // For the fold, 100 becomes 180 - 100 = 80. At x = 90 the y and z turns share one axis, so only
  // y - z counts: 0 - 30 = -30, which reads back as 330 with z at 0.
  const Case cases[] = {
      // Round trips, with negative angles brought into [0, 360).
      {{30, 45, 60}, {30, 45, 60}},
      {{0, -175, 0}, {0, 185, 0}},
      {{10, 200, -30}, {10, 200, 330}},
      {{0, 0, -45}, {0, 0, 315}},
      {{-20, 0, 0}, {340, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 360, 0}, {0, 0, 0}},
      // Past the pole, x folds back and y, z turn half way.
      {{100, 0, 0}, {80, 180, 180}},
      // On the pole, z is folded into y.
      {{90, 0, 30}, {90, 330, 0}},
      {{-90, 20, 0}, {270, 20, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
    EXPECT_TRUE(Near(e, c.out, 2e-3f)) << c.in.x << ", " << c.in.y << ", " << c.in.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
      // Negative zero passes the >= 0 check above, so its sign bit has to be tested separately.
      EXPECT_FALSE(std::signbit(e[i])) << "negative zero";
    }
    // Whatever the angles read back as, they must build the same rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
  }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  const Vector3 e(25, 70, -40);
  // The rightmost factor acts first, so z is written last.
  const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) * Quaternion::AngleAxis(e.x, Vector3::Right()) *
                              Quaternion::AngleAxis(e.z, Vector3::Forward());
  EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed));

  struct Case {
    Vector3 euler;
    Vector3 v;
    Vector3 rotated;
  };
  // These fix the turning directions: positive y turns forward to the right, positive x tips
  // forward down, and positive z rolls right up.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
      {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
      {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
      // z first then x: the right axis rolls up, then the pitch tips it forward.
      {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.v, c.rotated)) << c.euler.x << c.euler.y << c.euler.z;
}

TEST(Quaternion, ProductInverseAndAngle) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  const Quaternion b = Quaternion::Euler(-40, 5, 60);
  const Vector3 v(1, 2, 3);
  // a * b rotates by b first.
  EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
  EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::Identity()));
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  // A turn of 270 degrees is the same as -90, and Angle reports the shorter way round.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
  // Must be exactly 0, although rounding can put the dot product of a quaternion with itself
  // slightly off 1.
  EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
  // q and -q are one rotation but compare unequal.
  const Quaternion neg(-a.x, -a.y, -a.z, -a.w);
  EXPECT_EQ(Quaternion::Angle(a, neg), 0.0f);
  EXPECT_NE(a, neg);
  // Equality is approximate: 0.01 degrees apart still compares equal, half a degree does not.
  // EXPECT_EQ on quaternions is therefore not a bitwise check.
  EXPECT_EQ(a, Quaternion::Euler(10, 20, 30.01f));
  EXPECT_NE(a, Quaternion::Euler(10, 20, 30.5f));
}

TEST(Quaternion, AngleAxisRoundTripsAndIgnoresAZeroAxis) {
  // The axis has length 3 and comes back as a unit vector, so AngleAxis has to normalise it.
  const Quaternion q = Quaternion::AngleAxis(120, Vector3(0, 0, 3));
  float angle = 0;
  Vector3 axis;
  q.ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::Forward()));
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, InterpolationTakesTheShortArc) {
  // From 10 to 350 degrees the short way is 20 degrees through 0, which puts the midpoint at
  // identity. Going the long way would put it at 180.
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 350, 0);
  const Quaternion farB(-b.x, -b.y, -b.z, -b.w);  // same rotation, other hemisphere
  // One of the two targets has a negative dot product with a. Without flipping its sign, the blend
  // towards it would take the long arc.
  for (Quaternion to : {b, farB}) {
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, to, 0.5f), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, to, 0.5f), Quaternion::Identity()));
  }
  // t is clamped.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 2.0f), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
  // Slerp moves at constant angular speed; a quarter of 80 degrees is 20.
  const Quaternion c = Quaternion::Euler(0, 80, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Slerp(Quaternion::Identity(), c, 0.25f)), 20.0f, 1e-2f);
  // Lerp's result is normalised.
  const Quaternion l = Quaternion::Lerp(Quaternion::Identity(), c, 0.3f);
  // A straight blend of two different unit quaternions is shorter than 1, and using it as a
  // rotation without normalising would distort vectors.
  EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::RotateTowards(Quaternion::Identity(), to, 30)), 30.0f, 1e-2f);
  // The limit of 200 exceeds the 90 degrees left, so the step ends on the target. The next line
  // has no angle left at all, where dividing by it would give NaN.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), to, 200), to));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
  struct Case {
    Vector3 from, to;
  };
  // Inputs need not be unit length. For opposite directions the cross product is zero and gives no
  // axis, so one has to come from elsewhere; the last case covers a fallback axis that is itself
  // parallel to the input.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Right()},
      {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
      {Vector3::Up(), Vector3::Up() * 4.0f},
      {Vector3::Forward(), Vector3::Back()},  // opposite: any half turn will do
      {Vector3::Right(), Vector3::Left()},    // opposite along the first fallback axis
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    // A rotation keeps length, so both sides are normalised before comparing.
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized())) << c.from.x << "," << c.from.y << "," << c.from.z;
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  // A zero vector has no direction to turn from, so the result is identity.
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

// Kept outside the test because RecordWarning receives just the message and has no other way to
// pass it back. Each message is copied into a string, so it does not depend on the caller's
// buffer.
std::vector<std::string> g_warnings;
void RecordWarning(const char* message) { g_warnings.emplace_back(message); }

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
  struct Case {
    Vector3 forward, up;
  };
  // Forward vectors may have any length, and up need not be perpendicular to forward, as (1, -2,
  // 0.5) and the (0, 1, 1) up vector show.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Up()},
      {Vector3::Back(), Vector3::Up()},
      {Vector3(1, 0, 1), Vector3::Up()},
      {Vector3(1, -2, 0.5f), Vector3::Up()},
      {Vector3::Right(), Vector3(0, 1, 1)},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    const Vector3 f = c.forward.Normalized();
    EXPECT_TRUE(Near(q * Vector3::Forward(), f));
    // Up stays in the plane of forward and the requested up, on the requested side.
    const Vector3 up = q * Vector3::Up();
    // The cross product is normal to the plane of forward and up, so a zero dot product means the
    // rotated up lies in that plane. The check after it rules out the upside-down solution.
    EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(f, c.up).Normalized()), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
  }
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Right()).EulerAngles(), Vector3(0, 90, 0), 1e-3f));
  // Up parallel to forward still faces forward.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(Quaternion, LookRotationOfZeroWarnsAndGivesIdentity) {
  // The list is global and would otherwise keep messages from an earlier run in the same process.
  g_warnings.clear();
  SetMathWarningSink(&RecordWarning);
  const Quaternion q = Quaternion::LookRotation(Vector3::Zero());
  // The sink is removed before the checks, because a failing ASSERT returns at once and would
  // leave it installed for later tests.
  SetMathWarningSink(nullptr);
  EXPECT_EQ(q, Quaternion::Identity());
  // ASSERT rather than EXPECT, since reading g_warnings[0] below needs an element to exist.
  ASSERT_EQ(g_warnings.size(), 1u);
  EXPECT_EQ(g_warnings[0], "Look rotation viewing vector is zero");
}

}  // namespace
}  // namespace engine
