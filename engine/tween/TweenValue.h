#pragma once
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::tween_value {

// One component from s to e. Equal ends stay (even infinite ones); an infinite end is taken as soon as the
// tween has begun; an infinite start holds until the exact end; so no inf - inf.
inline float Component(float s, float e, float f, float eased) {
  if (s == e) return s;
  if (std::isinf(e)) return f > 0.0f ? e : s;
  if (std::isinf(s)) return f >= 1.0f ? e : s;
  if (eased == 0.0f) return s;
  if (eased == 1.0f) return e;
  return s + (e - s) * eased;
}

template <class V>
inline constexpr int kDims = 0;
template <> inline constexpr int kDims<float> = 1;
template <> inline constexpr int kDims<Vector2> = 2;
template <> inline constexpr int kDims<Vector3> = 3;
template <> inline constexpr int kDims<Vector4> = 4;
template <> inline constexpr int kDims<Color> = 4;

template <class V>
float& At(V& v, int i) {
  if constexpr (kDims<V> == 1)
    return v;
  else
    return v[i];
}

// Value at eased fraction `eased` of loop `cycles` (incremental loops shift both ends by the change).
template <class V>
V Interpolate(const V& s, const V& e, int64_t cycles, float f, float eased) {
  if constexpr (std::is_same_v<V, Quaternion>) {
    (void)cycles;
    if (eased == 0.0f) return s;
    if (eased == 1.0f) return e;
    return Quaternion::SlerpUnclamped(s, e, eased);
  } else if constexpr (std::is_same_v<V, int>) {
    const float shift = static_cast<float>(cycles) * static_cast<float>(e - s);
    return Mathf::RoundToInt(Component(s + shift, e + shift, f, eased));
  } else {
    static_assert(kDims<V> > 0, "Tweens animate float, int, Vector2/3/4, Color and Quaternion");
    V out = s;
    for (int i = 0; i < kDims<V>; ++i) {
      float a = At(const_cast<V&>(s), i), b = At(const_cast<V&>(e), i);
      if (cycles != 0 && std::isfinite(a) && std::isfinite(b)) {
        const float shift = static_cast<float>(cycles) * (b - a);
        a += shift;
        b += shift;
      }
      At(out, i) = Component(a, b, f, eased);
    }
    return out;
  }
}

// The end of a relative tween.
template <class V>
V AddRelative(const V& start, const V& by) {
  if constexpr (std::is_same_v<V, Quaternion>)
    return start * by;
  else
    return start + by;
}

}  // namespace engine::tween_value
