/*
 * Value types for particle settings, sampled by a caller that passes in its own random number and,
 * for colours, its place in the cycle. The constructor used sets the mode, and Evaluate reads just
 * the fields that mode selects. No random state is held here.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Mathf.h"

namespace engine {

ENGINE_ENUM(ParticleSystemCurveMode, int, Constant = 0, TwoConstants = 3)
ENGINE_ENUM(ParticleSystemGradientMode, int, Color = 0, Gradient = 1, TwoColors = 2)

// A particle parameter: one value, or a random pick between two per particle.
struct MinMaxCurve {
  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float constantMin = 0.0f;
  float constantMax = 0.0f;

  MinMaxCurve() = default;
  // Not explicit, so a plain number converts, as in startSpeed = 5.0f; both constants get the
  // value.
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
  MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

  float Constant() const { return constantMax; }
  // Nothing keeps constantMin below constantMax, so both are compared: for 4 and 2 this gives 4,
  // while Constant() gives 2.
  float Max() const { return mode == ParticleSystemCurveMode::Constant ? constantMax : Mathf::Max(constantMin, constantMax); }
  // random01 picks between the two constants.
  float Evaluate(float random01) const {
    // With constants 2 and 6, a random01 of 0.25 gives 3.
    return mode == ParticleSystemCurveMode::Constant ? constantMax : Mathf::LerpUnclamped(constantMin, constantMax, random01);
  }
};

// A particle colour: one colour, a gradient over the system's duration, or a random pick between two colours.
struct MinMaxGradient {
  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  engine::Color color = engine::Color::White();
  engine::Gradient gradient;
  engine::Color colorMin = engine::Color::White();
  engine::Color colorMax = engine::Color::White();

  MinMaxGradient() = default;
  MinMaxGradient(engine::Color c) : color(c) {}
  MinMaxGradient(engine::Gradient g) : mode(ParticleSystemGradientMode::Gradient), gradient(std::move(g)) {}
  MinMaxGradient(engine::Color min, engine::Color max)
      : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

  engine::Color Evaluate(float time01, float random01) const {
    // time01 matters only to the gradient and random01 only to the two colours.
    switch (mode) {
      case ParticleSystemGradientMode::Gradient: return gradient.Evaluate(time01);
      case ParticleSystemGradientMode::TwoColors: return engine::Color::LerpUnclamped(colorMin, colorMax, random01);
      default: return color;
    }
  }
};

}  // namespace engine
