/*
 * Builds, converts and interpolates rotations held as x, y, z, w quaternions, with angles in
 * degrees at the interface. Much of the arithmetic runs in double and narrows to float at the end
 * to limit rounding error. Since q and -q are the same rotation, the angle and interpolation
 * methods use the sign or magnitude of the dot product to take the shorter way. Zero-length axes
 * and directions give identity instead of a division by zero.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/MathLog.h"

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Degrees into [0, 360), with -0 read as 0.
float WrapDegrees(double radians) {
  // std::fmod keeps the sign of its input, so -90 stays -90 and becomes 270 on the next line.
  double d = std::fmod(radians * kRad2Deg, 360.0);
  if (d < 0.0) d += 360.0;
  float f = static_cast<float>(d);
  // A tiny negative angle plus 360 can round up to 360.0f when narrowed, which would fall outside
  // the range.
  if (f >= 360.0f || f == 0.0f) f = 0.0f;
  return f;
}

Quaternion FromDoubles(double x, double y, double z, double w) {
  // Divides by the length, so at least one component must be nonzero.
  const double n = std::sqrt(x * x + y * y + z * z + w * w);
  return {static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n), static_cast<float>(w / n)};
}

}  // namespace

// Turns about z first, then x, then y. Euler(0, 90, 0) has sy = cy = 0.7071 and gives (0, 0.7071,
// 0, 0.7071).
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const double hx = xDeg * kDeg2Rad * 0.5, hy = yDeg * kDeg2Rad * 0.5, hz = zDeg * kDeg2Rad * 0.5;
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // qy * qx * qz expanded.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
  const double qx = x, qy = y, qz = z, qw = w;
  // Sine of the x angle; the formulas here assume a unit quaternion.
  const double sx = 2.0 * (qw * qx - qy * qz);
  double ex, ey, ez;
  // The cutoff is about 89.94 degrees. Past it the atan2 arguments for y and z shrink towards
  // zero, and rounding could push sx beyond 1, where asin gives NaN.
  if (std::fabs(sx) < 0.9999995) {
    ex = std::asin(sx);
    ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
    ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
  } else {
    // On the pole only y + z (or y - z) is defined: fold it all into y.
    ex = (sx > 0.0 ? 0.5 : -0.5) * 3.14159265358979323846;
    // Euler(90, 30, 10) reads back as (90, 20, 0), the same rotation within rounding.
    ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
    ez = 0.0;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  const double len = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                               static_cast<double>(axis.z) * axis.z);
  if (len < 1e-12) return Identity();
  const double half = angleDeg * kDeg2Rad * 0.5;
  // Dividing by len here normalises the axis, so callers may pass one of any nonzero length.
  const double s = std::sin(half) / len;
  return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
          static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  Quaternion q = Normalized();
  // Negating all four parts keeps the rotation and brings the angle into [0, 180]: 270 about an
  // axis becomes 90 about its opposite.
  if (q.w < 0.0f) q = Quaternion(-q.x, -q.y, -q.z, -q.w);
  const double cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angleDeg = static_cast<float>(2.0 * std::acos(cw) * kRad2Deg);
  const double s = std::sqrt(1.0 - cw * cw);
  // Without a turn the axis is undefined and the division would magnify noise, so a fixed unit
  // axis is returned.
  if (s < 1e-6) {
    axis = Vector3::Right();
    return;
  }
  axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // Rounding can take the dot product of unit quaternions above 1, where acos gives NaN.
  const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  // Differences below roughly 0.16 degrees read as exactly 0, which RotateTowards tests for.
  if (d > 1.0f - 1e-6f) return 0.0f;
  return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // Negating b's weight is the same as blending towards -b, the equal rotation on the nearer side.
  const float sb = Dot(a, b) < 0.0f ? -t : t;
  const float sa = 1.0f - t;
  return Quaternion(a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  double d = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z +
             static_cast<double>(a.w) * b.w;
  double sign = 1.0;
  if (d < 0.0) {
    d = -d;
    sign = -1.0;
  }
  double wa, wb;
  if (d > 0.9995) {
    // Nearly the same rotation: the arc is a line and the sine ratio would lose everything.
    wa = 1.0 - t;
    wb = t;
  } else {
    const double theta = std::acos(d);
    const double s = std::sin(theta);
    // For theta = 60 degrees and t = 0.5, both weights are sin 30 / sin 60 = 0.577.
    wa = std::sin((1.0 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  wb *= sign;
  // The straight-line weights cut inside the arc, so the result must be normalised again.
  return FromDoubles(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // 90 degrees apart with a step of 30 gives t = 1/3. A negative step gives a negative t and turns
  // away from the goal.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const double fl = from.Magnitude(), tl = to.Magnitude();
  if (fl < 1e-12 || tl < 1e-12) return Identity();
  const double fx = from.x / fl, fy = from.y / fl, fz = from.z / fl;
  const double tx = to.x / tl, ty = to.y / tl, tz = to.z / tl;
  const double d = fx * tx + fy * ty + fz * tz;
  // Here the half-way quaternion below shrinks towards all zeros and has no usable direction.
  if (d < -1.0 + 1e-9) {
    // Opposite directions: a half turn about any axis at right angles to from (from x Right, else from x Up).
    double ax = 0.0, ay = fz, az = -fy;
    // from lies along x, so its cross product with Right vanishes and Up takes over.
    if (ay * ay + az * az < 1e-12) {
      ax = -fz;
      ay = 0.0;
      az = fx;
    }
    return FromDoubles(ax, ay, az, 0.0);
  }
  // Half-way quaternion: (from x to, 1 + from . to), normalised.
  return FromDoubles(fy * tz - fz * ty, fz * tx - fx * tz, fx * ty - fy * tx, 1.0 + d);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const double fl = forward.Magnitude();
  if (fl < 1e-12) {
    MathWarning("Look rotation viewing vector is zero");
    return Identity();
  }
  const double fx = forward.x / fl, fy = forward.y / fl, fz = forward.z / fl;
  // right = up x forward (left-handed: Up x Forward = Right).
  double rx = up.y * fz - up.z * fy, ry = up.z * fx - up.x * fz, rz = up.x * fy - up.y * fx;
  const double rl = std::sqrt(rx * rx + ry * ry + rz * rz);
  // up is zero or parallel to forward, so it cannot fix a right vector. The shortest turn still
  // points the right way, with the roll left to FromToRotation.
  if (rl < 1e-9) return FromToRotation(Vector3::Forward(), forward);
  rx /= rl;
  ry /= rl;
  rz /= rl;
  // forward x right gives an up at right angles to both, so the up passed in only settles the roll
  // and need not be perpendicular or unit length.
  const double ux = fy * rz - fz * ry, uy = fz * rx - fx * rz, uz = fx * ry - fy * rx;
  // Rotation matrix with columns right, up, forward, to a quaternion (largest-diagonal branch for accuracy).
  const double m00 = rx, m01 = ux, m02 = fx;
  const double m10 = ry, m11 = uy, m12 = fy;
  const double m20 = rz, m21 = uz, m22 = fz;
  const double trace = m00 + m11 + m22;
  // trace is 4w² - 1, so this branch has |w| above 0.5 and s = 4w is a sound divisor. Identity has
  // trace 3, s = 4 and w = 1.
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    return FromDoubles((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s);
  }
  // With w small, the largest of x, y and z becomes the divisor, s being four times it. A half
  // turn about y has diagonal (-1, 1, -1), so the m11 branch gets s = 4 and y = 1.
  if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    return FromDoubles(0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
  }
  if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    return FromDoubles((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s);
  }
  const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
  return FromDoubles((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s);
}

Quaternion Quaternion::Normalized() const {
  const float n = std::sqrt(Dot(*this, *this));
  // Too short to carry a direction, so the neutral rotation is returned.
  if (n < 1e-12f) return Identity();
  return {x / n, y / n, z / n, w / n};
}

}  // namespace engine
