/*
 * Checks matrices against the vector and quaternion operations they should reproduce, then the
 * inverse, the projections and element access. Matrices multiply column vectors, with the
 * translation in column 3 and elements addressed as row, then column. Point transforms include the
 * translation and vector transforms leave it out; MultiplyPoint also divides by w, which matters
 * for the perspective matrix.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  // The scale differs per axis and the rotation turns about all three, so applying the steps in
  // another order would give different points.
  const Vector3 t(1, 2, 3), s(2, 3, 4);
  const Quaternion r = Quaternion::Euler(20, 40, 60);
  const Matrix4x4 m = Matrix4x4::TRS(t, r, s);
  for (Vector3 p : {Vector3(1, 0, 0), Vector3(0.5f, -1, 2), Vector3::Zero()}) {
    const Vector3 expected = r * Vector3::Scale(s, p) + t;
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
    // The bottom row is 0, 0, 0, 1, so w stays 1 and both point functions must agree.
    EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
    EXPECT_TRUE(Near(m.MultiplyVector(p), r * Vector3::Scale(s, p)));
  }
  // The translation sits in the last column.
  EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
  EXPECT_EQ(m.GetRow(3), Vector4(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(m(0, 3), 1.0f);
}

TEST(Matrix4x4, InverseUndoesAndSingularGivesZero) {
  const Matrix4x4 m = Matrix4x4::TRS(Vector3(5, -1, 2), Quaternion::Euler(10, 80, -30), Vector3(1, 2, 0.5f));
  const Vector3 p(3, 4, 5);
  EXPECT_TRUE(Near(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
  const Matrix4x4 product = m * m.Inverse();
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
  }
  // Scaling y by 0 flattens space, so the determinant is 0 and no inverse exists. The zero matrix
  // is the agreed result, not an exception or infinities.
  const Matrix4x4 flat = Matrix4x4::TRS(Vector3(1, 1, 1), Quaternion::Identity(), Vector3(1, 0, 1));
  EXPECT_EQ(flat.Determinant(), 0.0f);
  EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
  EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
  EXPECT_EQ(Matrix4x4::Identity().Transpose(), Matrix4x4::Identity());
}

TEST(Matrix4x4, PerspectiveLooksDownPositiveZ) {
  const Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 100);
  // Depth maps from -1 at the near plane to 1 at the far plane, and visible points have positive
  // z.
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, 0.3f)).z, -1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, 100)).z, 1.0f, 1e-5f);
  // A point on the top edge of the 60 degree view at depth 10 maps to y = 1.
  const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, top, 10)).y, 1.0f, 1e-5f);
  // The field of view is vertical, so the right edge is the top edge times the aspect ratio.
  EXPECT_NEAR(p.MultiplyPoint(Vector3(top * 16.0f / 9.0f, 0, 10)).x, 1.0f, 1e-5f);
  // w carries the depth, so the divide is what makes it perspective.
  EXPECT_NEAR((p * Vector4(0, 0, 10, 1)).w, 10.0f, 1e-5f);

  const Matrix4x4 o = Matrix4x4::Ortho(0, 1080, 0, 1920, -1, 1);
  // The corners of the 1080 by 1920 box map to 1 and -1, and z = 0 lies midway between the planes
  // at -1 and 1.
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(1080, 1920, 0)), Vector3(1, 1, 0)));
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(0, 0, 0)), Vector3(-1, -1, 0)));
}

TEST(Matrix4x4, RowAndColumnAccess) {
  Matrix4x4 m = Matrix4x4::Identity();
  m.SetRow(1, Vector4(1, 2, 3, 4));
  EXPECT_EQ(m.GetRow(1), Vector4(1, 2, 3, 4));
  // Column 2 is read across the rows: 0 from row 0, 3 from the new row 1, then the identity's 1
  // and 0.
  EXPECT_EQ(m.GetColumn(2), Vector4(0, 3, 1, 0));
  m.SetColumn(0, Vector4(9, 8, 7, 6));
  EXPECT_EQ(m(3, 0), 6.0f);
  EXPECT_THROW(m.GetRow(4), std::out_of_range);
  EXPECT_THROW(m.SetColumn(-1, Vector4()), std::out_of_range);
}

}  // namespace
}  // namespace engine
