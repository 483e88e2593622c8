/*
 * Keeps one generator in a function-local optional and draws all the values here from it, so each
 * draw advances the same sequence. Seeding replaces the generator, and the registered reset
 * empties it.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/Statics.h"

namespace engine {
namespace {

std::optional<SubtractiveRandom>& State() {
  static std::optional<SubtractiveRandom> generator;
  return generator;
}

StaticReset resetRandom([] { State().reset(); });

}  // namespace

SubtractiveRandom& Random::Generator() {
  auto& g = State();
  if (!g) g.emplace(SubtractiveRandom::Fresh());
  return *g;
}

void Random::InitState(int32_t seed) { State().emplace(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return Generator().Next(min, maxExclusive);
}

float Random::Value() { return static_cast<float>(Generator().NextDouble()); }

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

Vector2 Random::InsideUnitCircle() {
  // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, whose
  // circle holds a quarter of the disc.
  const float radius = std::sqrt(Value());
  const float angle = 2.0f * std::numbers::pi_v<float> * Value();
  return Vector2(radius * std::cos(angle), radius * std::sin(angle));
}

}  // namespace engine
