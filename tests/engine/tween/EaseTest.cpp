/*
 * Compares the engine's easing functions with separately written reference formulas. Cases pairs
 * each ease with its formula, and one test evaluates both at the same nine points, while a second
 * checks a few values that can be worked out by hand. The references use double and the engine is
 * called with float, so the comparison allows a small difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Reference forms written independently of the engine's (closed forms over x in [0, 1]).
constexpr double kPi = 3.14159265358979323846;
double RefOutBounce(double x) {
  const double n = 7.5625, d = 2.75;
  // 7.5625 is 2.75 squared, so this arc reaches exactly 1 at its upper limit, where the next one
  // takes over.
  if (x < 1 / d) return n * x * x;
  auto sq = [](double v) { return v * v; };
  if (x < 2 / d) return n * sq(x - 1.5 / d) + 0.75;
  if (x < 2.5 / d) return n * sq(x - 2.25 / d) + 0.9375;
  // At x = 1 the square term is again 0.015625, which with 0.984375 makes exactly 1.
  return n * sq(x - 2.625 / d) + 0.984375;
}

// The name is there for failure messages. The formula is a std::function because some of the
// lambdas carry captured constants and so can't be plain function pointers.
struct EaseCase {
  Ease ease;
  const char* name;
  std::function<double(double)> ref;
};

std::vector<EaseCase> Cases() {
  // c3 is c1 + 1 so that the Back curve ends at c3 - c1 = 1. c2 is the larger overshoot for the
  // two-sided Back curve. c4 and c5 set the elastic period: with 10x and 20x inside the sine they
  // give 0.3 and 0.225 of the duration. The lambdas copy these values, since they are called after
  // this function has returned.
  const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;
  return {
      {Ease::Linear, "Linear", [](double x) { return x; }},
      {Ease::InSine, "InSine", [](double x) { return 1 - std::cos(x * kPi / 2); }},
      {Ease::OutSine, "OutSine", [](double x) { return std::sin(x * kPi / 2); }},
      {Ease::InOutSine, "InOutSine", [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
      {Ease::InQuad, "InQuad", [](double x) { return x * x; }},
      {Ease::OutQuad, "OutQuad", [](double x) { return 1 - (1 - x) * (1 - x); }},
      {Ease::InOutQuad, "InOutQuad", [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
      {Ease::InCubic, "InCubic", [](double x) { return x * x * x; }},
      {Ease::OutCubic, "OutCubic", [](double x) { return 1 - std::pow(1 - x, 3); }},
      {Ease::InOutCubic, "InOutCubic", [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
      {Ease::InQuart, "InQuart", [](double x) { return std::pow(x, 4); }},
      {Ease::OutQuart, "OutQuart", [](double x) { return 1 - std::pow(1 - x, 4); }},
      {Ease::InOutQuart, "InOutQuart", [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
      {Ease::InQuint, "InQuint", [](double x) { return std::pow(x, 5); }},
      {Ease::OutQuint, "OutQuint", [](double x) { return 1 - std::pow(1 - x, 5); }},
      {Ease::InOutQuint, "InOutQuint", [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
      {Ease::InExpo, "InExpo", [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
      {Ease::OutExpo, "OutExpo", [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
      {Ease::InOutExpo, "InOutExpo",
       [](double x) {
         // The ends are handled apart because the power never reaches zero: at x = 0 it would
         // leave 2^-10 / 2, about 0.0005, which is more than the test tolerates.
         return x == 0 ? 0 : x == 1 ? 1 : x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
       }},
      {Ease::InCirc, "InCirc", [](double x) { return 1 - std::sqrt(1 - x * x); }},
      {Ease::OutCirc, "OutCirc", [](double x) { return std::sqrt(1 - std::pow(x - 1, 2)); }},
      {Ease::InOutCirc, "InOutCirc",
       [](double x) {
         // Each half is a quarter circle at half scale, and both give 0.5 at the middle. At x =
         // 0.25 the first gives (1 - sqrt(0.75)) / 2, about 0.067.
         return x < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * x, 2))) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
       }},
      {Ease::InBack, "InBack", [=](double x) { return c3 * x * x * x - c1 * x * x; }},
      {Ease::OutBack, "OutBack", [=](double x) { return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2); }},
      {Ease::InOutBack, "InOutBack",
       [=](double x) {
         // The first half dips below zero before rising: at x = 0.25 it is 0.25 x (3.595 x 0.5 -
         // 2.595) / 2, about -0.1.
         return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                        : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
       }},
      {Ease::InElastic, "InElastic",
       [=](double x) { return x == 0 ? 0 : x == 1 ? 1 : -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4); }},
      {Ease::OutElastic, "OutElastic",
       [=](double x) { return x == 0 ? 0 : x == 1 ? 1 : std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1; }},
      {Ease::InOutElastic, "InOutElastic",
       [=](double x) {
         // The halves join without a jump. At x = 0.5 the sine's argument is -1.125 x c5, a
         // quarter turn back, so the last branch gives -1 / 2 + 1 = 0.5.
         return x == 0 ? 0
                : x == 1 ? 1
                : x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                          : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
       }},
      {Ease::InBounce, "InBounce", [](double x) { return 1 - RefOutBounce(1 - x); }},
      {Ease::OutBounce, "OutBounce", [](double x) { return RefOutBounce(x); }},
      {Ease::InOutBounce, "InOutBounce",
       [](double x) { return x < 0.5 ? (1 - RefOutBounce(1 - 2 * x)) / 2 : (1 + RefOutBounce(2 * x - 1)) / 2; }},
      // The library default and the flash family (approximations by decision).
      {Ease::Default, "Default", [](double x) { return 1 - (1 - x) * (1 - x); }},
      {Ease::InFlash, "InFlash", [](double x) { return x * x; }},
      {Ease::OutFlash, "OutFlash", [](double x) { return 1 - (1 - x) * (1 - x); }},
      {Ease::InOutFlash, "InOutFlash", [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
      {Ease::Flash, "Flash", [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
  };
}

TEST(Ease, MatchesTheStandardEquationsAtKnownPoints) {
  // Includes both ends, where several formulas have special cases, and 0.5, where the two-sided
  // ones change branch.
  const float points[] = {0.0f, 0.1f, 0.25f, 0.3f, 0.5f, 0.6f, 0.75f, 0.9f, 1.0f};
  for (const auto& c : Cases())
    for (float x : points)
      EXPECT_NEAR(Easing::Evaluate(c.ease, x), c.ref(x), 2e-5) << c.name << " at " << x;
}

TEST(Ease, SpotValues) {
  // 1 - 0.5 x 0.5.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  // 4 x 0.25 cubed, from the first half of the curve.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
  // 2 to the power 10 x 0.5 - 10 = -5, or 1 / 32.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InExpo, 0.5f), 0.03125f);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBounce, 0.5f), 0.765625f);
  // Back dips below zero by its overshoot; a custom overshoot changes the dip.
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
  // With overshoot 3 the cubic factor becomes 4, so the result is 0.5 - 0.75 = -0.25.
  EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 3.0f), 0.125 * 4 - 0.25 * 3, 1e-6);
  // A longer elastic period (as a fraction of the duration) oscillates less by the midpoint.
  EXPECT_NE(Easing::Evaluate(Ease::OutElastic, 0.3f, NAN, 0.6f), Easing::Evaluate(Ease::OutElastic, 0.3f));
}

}  // namespace
