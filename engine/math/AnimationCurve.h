#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve. An infinite tangent on either side of a segment makes it a step.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// How a curve reads outside its keys. Values are the authored integers. Everything but Loop and PingPong holds
// the end value.
enum class WrapMode : int {
  Default = 0,
  Once = 1,
  Clamp = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,
};

// Keyframed curve, cubic Hermite between keys. Keys must be in time order (AddKey keeps them so).
struct AnimationCurve {
  std::vector<Keyframe> keys;
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> k) : keys(k) {}
  explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

  // A straight line through both keys (one key when the times are equal).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // Flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // No keys: 0. One key: its value.
  float Evaluate(float time) const;
  // Inserts in time order and returns the new key's index; -1 (nothing added) when a key has that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  int Length() const { return static_cast<int>(keys.size()); }
};

}  // namespace engine
