/*
 * Builds keyframe curves and evaluates them with cubic Hermite interpolation. Evaluate first
 * brings the time into the key range by clamping or wrapping, then finds the surrounding pair of
 * keys by binary search and blends their values and tangents. That search needs the keys in
 * ascending time order, which AddKey preserves.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool Wraps(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

// Needs a length above 0, which Evaluate checks first. With start 1, length 4 and time 6, Loop
// gives 2 and PingPong gives 4.
float WrapTime(float time, float start, float length, WrapMode mode) {
  if (mode == WrapMode::Loop) return start + Mathf::Repeat(time - start, length);
  return start + Mathf::PingPong(time - start, length);
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero in the slope, so one key with valueStart remains and valueEnd
  // is ignored.
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  // With the same slope on both inner tangents, the cubic reduces to a straight line.
  return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (keys.size() == 1) return keys.front().value;
  const float start = keys.front().time, end = keys.back().time;
  const float length = end - start;
  if (time < start) {
    // Keys that all share one time leave no span to wrap over, so the edge value is used.
    if (!Wraps(preWrapMode) || !(length > 0.0f)) return keys.front().value;
    time = WrapTime(time, start, length, preWrapMode);
  } else if (time > end) {
    if (!Wraps(postWrapMode) || !(length > 0.0f)) return keys.back().value;
    time = WrapTime(time, start, length, postWrapMode);
  }
  // A time exactly at the end is not wrapped, so even a looping curve returns its last value
  // there.
  if (time >= end) return keys.back().value;
  // The segment with k0.time <= time < k1.time; a zero-length segment can never hold time.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Keyframe& k) { return t < k.time; });
  if (after == keys.begin()) return keys.front().value;
  // Only a NaN time gets here: it compares false with every key.
  if (after == keys.end()) return keys.back().value;
  const Keyframe& k0 = *(after - 1);
  const Keyframe& k1 = *after;
  // An infinite tangent makes the segment a step that holds the first key's value until the next
  // key, and keeps infinity out of the sums below.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  // Tangents are slopes per unit of time, so dt scales them to the 0 to 1 range of s. With flat
  // tangents from value 0 at time 0 to value 10 at time 2, time 0.5 gives s = 0.25, h01 = 0.15625
  // and a result of 1.5625.
  const float dt = k1.time - k0.time;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  // The search stops at the first key not earlier than the new one, so only that key can share its
  // time. A duplicate is refused with -1 and the existing key stays unchanged.
  if (at != keys.end() && at->time == key.time) return -1;
  const auto index = at - keys.begin();
  // Inserting shifts the index of each later key up by one.
  keys.insert(at, key);
  return static_cast<int>(index);
}

}  // namespace engine
