/*
 * Evaluates gradients whose colour keys and alpha keys form two separate lists, in blending and
 * stepping modes, and with lists left empty. A shared helper builds the gradient for the two mode
 * tests, so their tables differ only through the mode.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Gradient RedToBlue(GradientMode mode) {
  Gradient g;
  g.mode = mode;
  // The colour keys are passed out of time order on purpose; the expected results hold only if
  // they end up sorted.
  g.SetKeys({{Color::Blue(), 1.0f}, {Color::Red(), 0.0f}, {Color::Green(), 0.5f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  return g;
}

TEST(Gradient, BlendInterpolatesColourAndAlphaSeparately) {
  const Gradient g = RedToBlue(GradientMode::Blend);
  struct Case {
    float t;
    Color expected;
  };
  // At 0.25 the colour is halfway from red to green, while alpha, with keys only at 0 and 1, has
  // dropped by a quarter to 0.75.
  const Case cases[] = {
      {-1.0f, Color(1, 0, 0, 1)},     {0.0f, Color(1, 0, 0, 1)},   {0.25f, Color(0.5f, 0.5f, 0, 0.75f)},
      {0.5f, Color(0, 1, 0, 0.5f)},   {0.75f, Color(0, 0.5f, 0.5f, 0.25f)}, {1.0f, Color(0, 0, 1, 0)},
      {2.0f, Color(0, 0, 1, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(g.Evaluate(c.t), c.expected) << c.t;
}

TEST(Gradient, FixedTakesTheNextKeyUpToItsTime) {
  const Gradient g = RedToBlue(GradientMode::Fixed);
  struct Case {
    float t;
    Color expected;
  };
  // At 0.1 the next colour key is green at 0.5 and the next alpha key is 0 at time 1. A key still
  // applies at exactly its own time, so 0.5 is green and 0.51 is blue.
  const Case cases[] = {
      {0.0f, Color(1, 0, 0, 1)}, {0.1f, Color(0, 1, 0, 0)}, {0.5f, Color(0, 1, 0, 0)},
      {0.51f, Color(0, 0, 1, 0)}, {1.0f, Color(0, 0, 1, 0)}, {1.5f, Color(0, 0, 1, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(g.Evaluate(c.t), c.expected) << c.t;
}

TEST(Gradient, DefaultsAndMissingKeys) {
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
  Gradient g;
  g.colorKeys.clear();
  g.alphaKeys = {{0.25f, 0.4f}};
  // With no colour keys the colour is white, and the single alpha key applies at any time.
  EXPECT_EQ(g.Evaluate(0.9f), Color::White().WithAlpha(0.25f));
  g.alphaKeys.clear();
  g.colorKeys = {{Color::Cyan(), 0.7f}};
  // With no alpha keys the result is opaque; the lone key at 0.7 also covers earlier times.
  EXPECT_EQ(g.Evaluate(0.0f), Color::Cyan());
}

}  // namespace
}  // namespace engine
