/*
 * Provides a damped spring step, rounding, and float-to-int conversion. The conversions to int all
 * end in the double TruncToInt, which alone handles NaN and saturation.
 */
#include "engine/math/Mathf.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715 = 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance caps the speed. The target moves to match, while originalTarget keeps
  // the real one for the overshoot test.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot. The speed there is zero; computing it as 0 / deltaTime would give NaN on a zero step.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

// Half-to-even depends on the default floating-point rounding mode, which std::nearbyint follows.
float Mathf::Round(float f) { return std::nearbyint(f); }

int Mathf::RoundToInt(float f) { return TruncToInt(std::nearbyint(f)); }

float Mathf::RoundHalfAwayFromZero(float f) { return std::round(f); }

double Mathf::RoundDigits(double value, int digits) {
  // Powers of ten are built exactly and only ever multiplied or divided by, never inverted (0.1 is inexact).
  double scale = 1.0;
  // With digits = -2 the scale is 100: 1250 becomes 12.5, rounds to 12 and returns 1200.
  for (int i = 0; i < (digits < 0 ? -digits : digits); ++i) scale *= 10.0;
  if (digits >= 0) return std::nearbyint(value * scale) / scale;
  return std::nearbyint(value / scale) * scale;
}

int Mathf::FloorToInt(float f) { return TruncToInt(std::floor(f)); }

int Mathf::CeilToInt(float f) { return TruncToInt(std::ceil(f)); }

int Mathf::TruncToInt(float f) { return TruncToInt(static_cast<double>(f)); }

int Mathf::TruncToInt(double f) {
  if (std::isnan(f)) return 0;
  if (f >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  // Values just above this bound truncate to the int minimum, so the cast below stays in range.
  if (f <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(f);
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  // 2^30 is the largest power of two an int holds; going on would overflow the shift.
  if (value > (1 << 30)) return 1 << 30;
  int p = 1;
  while (p < value) p <<= 1;
  return p;
}

}  // namespace engine
