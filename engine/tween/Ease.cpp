/*
 * Turns a normalized time into an eased fraction with one closed-form equation per ease, keeping
 * no state. The short Evaluate passes NaN as the overshoot, which the long one reads as "not
 * given": Back then takes its constant and Elastic an amplitude of 1. Bounce and Elastic lean on
 * the helpers above; the other eases are computed inside the switch. Back and Elastic can leave
 * [0, 1] on the way, so callers must accept such results.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;

// Four arcs of one parabola, 7.5625 = 2.75 squared, each shifted in time and lifted so that
// neighbours meet at 1. At t = 2 / 2.75 the second arc has t = 0.5 / 2.75, giving 0.25 + 0.75 = 1.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
// The Out curve flipped in both time and value.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Elastic with amplitude a and period p (both normalized); below amplitude 1 the curve uses 1.
void ElasticShape(float a, float p, float& amplitude, float& s) {
  // NaN needs its own test because NaN < 1 is false. Amplitudes below 1 must not reach asin, whose
  // argument would pass 1.
  if (std::isnan(a) || a < 1.0f) {
    amplitude = 1.0f;
    s = p / 4.0f;
  } else {
    amplitude = a;
    // This shift makes the sine equal -1/a at u = 0, so the wave is exactly -1 there. For a = 1 it
    // gives p / 4, matching the other branch.
    s = p / (2.0f * kPi) * std::asin(1.0f / a);
  }
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) { return Evaluate(ease, t, std::numeric_limits<float>::quiet_NaN()); }

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
  const float back = std::isnan(overshoot) ? kBackOvershoot : overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
    case Ease::InFlash: return t * t;
    case Ease::OutQuad:
    case Ease::OutFlash:
    case Ease::Default: return -t * (t - 2.0f);
    case Ease::InOutQuad:
    case Ease::InOutFlash:
    case Ease::Flash:
      // The InOut cases double t and join two half-height curves at 0.5. Here t = 0.25 becomes 0.5
      // and gives 0.125, while t = 0.75 gives 0.875.
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t;
      t -= 1.0f;
      return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
    case Ease::InOutCubic:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t;
      t -= 2.0f;
      return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t * t;
      t -= 2.0f;
      return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t * t * t;
      t -= 2.0f;
      return 0.5f * (t * t * t * t * t + 2.0f);
    // The power alone would give 2^-10, about 0.001, at t = 0, so the exact end is returned by
    // hand.
    case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t == 0.0f) return 0.0f;
      if (t == 1.0f) return 1.0f;
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
      return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
    case Ease::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
    case Ease::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
      t *= 2.0f;
      if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
      t -= 2.0f;
      return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case Ease::InBack: return t * t * ((back + 1.0f) * t - back);
    case Ease::OutBack: t -= 1.0f; return t * t * ((back + 1.0f) * t + back) + 1.0f;
    case Ease::InOutBack: {
      // Each half is drawn at half height, so the overshoot is enlarged to keep the default dip
      // near 10% of the full range.
      const float s = back * 1.525f;
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
      t -= 2.0f;
      return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
      if (t == 0.0f) return 0.0f;
      if (t == 1.0f) return 1.0f;
      const float p = period > 0.0f ? period : ease == Ease::InOutElastic ? 0.45f : 0.3f;
      float a, s;
      // Gets the raw overshoot, not back: NaN has to arrive here to select amplitude 1.
      ElasticShape(overshoot, p, a, s);
      // The decaying wave either side of its peak at u = 0.
      auto wave = [&](float u) { return a * std::pow(2.0f, -10.0f * std::fabs(u)) * std::sin((u - s) * (2.0f * kPi) / p); };
      if (ease == Ease::InElastic) return -wave(t - 1.0f);
      if (ease == Ease::OutElastic) return wave(t) + 1.0f;
      // Maps t to [-1, 1]. Both halves meet at 0.5, since wave(0) is -1.
      t = t * 2.0f - 1.0f;
      return t < 0.0f ? -0.5f * wave(t) : 0.5f * wave(t) + 1.0f;
    }
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
      return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
  }
  // Reached for a value outside the enum, which then eases linearly.
  return t;
}

}  // namespace engine
