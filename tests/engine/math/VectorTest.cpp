/*
 * Fixes the numeric conventions of Vector2, Vector3 and Vector4 that other code relies on.
 * Equality has a tolerance, so EXPECT_EQ on whole vectors accepts tiny rounding errors, while
 * checks on single floats need an exact match or EXPECT_FLOAT_EQ. The remaining tests cover the
 * handedness of the axes, the sign of angles, clamping, and the results for zero-length input,
 * where a plain division would yield NaN.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

TEST(Vector, EqualityIsApproximate) {
  // Squared distance below 1e-10, i.e. distance below 1e-5.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f));
  EXPECT_EQ(Vector2(1, 2), Vector2(1.000009f, 2));
  EXPECT_NE(Vector2(1, 2), Vector2(1.00002f, 2));
  EXPECT_EQ(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.000009f));
}

TEST(Vector, NormalizedIsZeroForTinyVectors) {
  // 9e-6 lies under the length cut-off and 2e-5 above it. Plain division would turn both into a
  // unit vector, so the zero result shows that the cut-off is applied.
  EXPECT_EQ(Vector3(0, 0, 9e-6f).Normalized(), Vector3::Zero());
  EXPECT_TRUE(Near(Vector3(0, 0, 2e-5f).Normalized(), Vector3::Forward()));
  EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f)));
  EXPECT_EQ(Vector2(9e-6f, 0).Normalized(), Vector2::Zero());
  Vector3 v(0, 5, 0);
  v.Normalize();
  EXPECT_EQ(v, Vector3::Up());
}

TEST(Vector, CrossFollowsTheLeftHandedAxes) {
  // Each product of two axes in the cycle up, forward, right gives the third; swapping the
  // operands would flip the sign.
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
}

TEST(Vector, AnglesAreDegreesAndSafeOnZero) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f);
  EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
  // These two are perpendicular, yet the result is 0 and not 90, because vectors this short are
  // treated as having no direction.
  EXPECT_EQ(Vector3::Angle(Vector3(1e-9f, 0, 0), Vector3(0, 1e-9f, 0)), 0.0f);
  // Turning from forward to right is positive about up, negative about down.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90.0f);
  // An axis in the plane (dot 0) counts as positive.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Forward()), 90.0f);
  // In 2D there is no axis argument: counter-clockwise, from right to up, is positive.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f);
  EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
}

TEST(Vector, MovementAndClamping) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
  // The target is 1 away and the step is 3, so the move stops at the target and does not
  // overshoot.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
  // Start and target coincide, so there is no direction to normalise and the point must come back
  // unchanged.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::One(), Vector3::One(), 3), Vector3::One());
  EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), Vector2(0, 10), 4), Vector2(0, 4));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
  // Lerp clamps t to the range 0 to 1, so 1.5 ends at the target, whereas LerpUnclamped goes on to
  // 1.5 times the way.
  EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3(2, 4, 6), 1.5f), Vector3(2, 4, 6));
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3(2, 4, 6), 1.5f), Vector3(3, 6, 9));
  EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), Vector2(2, 4), -1), Vector2::Zero());
}

TEST(Vector, ProjectionsAndReflection) {
  // The axis need not have unit length: dot 8 over squared length 4 is 2, and 2 * (0, 2, 0) is (0,
  // 4, 0).
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(3, 0, 5));
  // A zero axis projects to zero, and so the plane version gives back its input whole.
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::Zero()), Vector3::Zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::Zero()), Vector3(3, 4, 5));
  // Reflection is v - 2 * dot(v, n) * n: the dot is -1, so 2 is added to y and -1 becomes 1.
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::Up()), Vector2(1, 1));
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(1, 4, 3));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(2, 5, 3));
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(Vector, ConversionsAndIndexing) {
  // Going from 2D to 3D sets z to 0, and going back drops z.
  EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
  EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
  EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1).Xyz(), Vector3(1, 2, 3));
  Vector3 v(1, 2, 3);
  v[2] = 7;
  EXPECT_EQ(v.z, 7.0f);
  EXPECT_EQ(v[0], 1.0f);
  // Indices are checked on both ends and throw, so a bad index cannot read a neighbouring value.
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  EXPECT_THROW(Vector4()[4], std::out_of_range);
  EXPECT_EQ(2.0f * Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_EQ(Vector3(2, 4, 6) / 2.0f, Vector3(1, 2, 3));
  EXPECT_EQ(-Vector3(1, -2, 3), Vector3(-1, 2, -3));
  // The product of two Vector2 values is taken per component; it is not a dot product.
  EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
}

}  // namespace
}  // namespace engine
