/*
 * Supplies tolerant comparisons for vectors and rotations that return an AssertionResult, so a
 * failing EXPECT_TRUE prints both operands.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::test {

// Component-wise closeness, so a failure shows which axis is off.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  // Written as "within tolerance" so that a NaN component makes the comparison false and is
  // reported as a failure.
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation (q and -q alike).
inline ::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tolerance = 1e-5f) {
  // For unit quaternions the dot product is the cosine of half the angle between them. A tolerance
  // of 1e-5 therefore accepts rotations up to about half a degree apart.
  if (std::fabs(Quaternion::Dot(a, b)) >= 1.0f - tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x
                                       << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

}  // namespace engine::test
