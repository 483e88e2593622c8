/*
 * Evaluates a gradient by sampling the colour keys and the alpha keys separately with one
 * template, then joining the RGB of the first with the alpha of the second. The two key lists may
 * differ in length and times.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Blends or picks between the keys around t; read(key) gives the channel(s) of one key.
template <typename Key, typename Value, typename Read>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Read read) {
  if (keys.empty()) return none;
  // Negated so that a NaN time also reads the first key.
  if (!(t > keys.front().time)) return read(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& k1 = keys[i];
    if (t > k1.time) continue;
    if (mode == GradientMode::Fixed) return read(k1);
    const Key& k0 = keys[i - 1];
    const float span = k1.time - k0.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give s = 0.1 / 0.4 = 0.25.
    const float s = span > 0.0f ? (t - k0.time) / span : 1.0f;
    return read(k0) + (read(k1) - read(k0)) * s;
  }
  return read(keys.back());
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  // Stable, so keys sharing a time keep their given order: the first is read at that time, and the
  // last starts the blend after it.
  std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
  const Color rgb = Sample(colorKeys, time, mode, Color::White(), [](const GradientColorKey& k) { return k.color; });
  const float alpha = Sample(alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return rgb.WithAlpha(alpha);
}

}  // namespace engine
