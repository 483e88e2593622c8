/*
 * Pins down the conversions between float colours and bytes, the colour arithmetic, and the
 * parsing of HTML-style text. Colours built from floats keep values outside 0 to 1; clamping
 * happens on the way to Color32. Parsing results are compared as Color32, so the expected table
 * can be written in whole bytes.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace engine {
namespace {

TEST(Color, Color32RoundsTimes255HalfToEvenAndClamps) {
  EXPECT_EQ(Color32(Color(0.5f, 0.0f, 1.0f, 1.0f)), Color32(128, 0, 255, 255));  // 127.5 -> 128 (even)
  // Out-of-range channels clamp to 0 and 255, and 0.2 * 255 gives 51.
  EXPECT_EQ(Color32(Color(-1.0f, 2.0f, 0.2f, 0.0f)), Color32(0, 255, 51, 0));
  // Every byte survives the trip through floats.
  for (int i = 0; i < 256; ++i) {
    const uint8_t b = static_cast<uint8_t>(i);
    ASSERT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b)) << i;
  }
  EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(Color, ArithmeticLerpAndAlpha) {
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
  // Lerp clamps t to 1, whereas LerpUnclamped below extrapolates: 0 + (1 - 0) * -1 = -1 in each
  // channel.
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
  EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(1, 1, 1, 1), -1.0f), Color(-1, -1, -1, -1));
  EXPECT_EQ(Color::Red().WithAlpha(0.5f), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(Color(0.5f, 1, 1, 1) * Color(0.5f, 0.5f, 0, 1), Color(0.25f, 0.5f, 0, 1));
  // Scaling by a number scales alpha too, so white does not stay opaque.
  EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  // Equality must be fine enough to tell apart alphas that differ by 0.001.
  EXPECT_NE(Color::White(), Color::White().WithAlpha(0.999f));
  EXPECT_EQ(Color::Clear().a, 0.0f);
  EXPECT_EQ(Color(), Color::Clear());
}

TEST(Color, FromHtmlParsesHexAndNames) {
  struct Case {
    std::string_view text;
    std::optional<Color32> expected;
  };
  // Short forms double each digit, so #f80 means ff, 88, 00, or 255, 136, 0. Without alpha digits
  // the colour is opaque. Names ignore case, but surrounding spaces are not trimmed and hex needs
  // its leading #. The name green gives 128, not full green.
  const Case cases[] = {
      {"#FF8000", Color32(255, 128, 0, 255)},
      {"#ff800080", Color32(255, 128, 0, 128)},
      {"#f80", Color32(255, 136, 0, 255)},
      {"#f808", Color32(255, 136, 0, 136)},
      {"#000000", Color32(0, 0, 0, 255)},
      {"white", Color32(255, 255, 255, 255)},
      {"Red", Color32(255, 0, 0, 255)},
      {"green", Color32(0, 128, 0, 255)},
      {"YELLOW", Color32(255, 255, 0, 255)},
      {"grey", Color32(128, 128, 128, 255)},
      {"gray", Color32(128, 128, 128, 255)},
      {"orange", Color32(255, 165, 0, 255)},
      {"clear", Color32(0, 0, 0, 0)},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"#12345", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#FF00001", std::nullopt},
      {"FF0000", std::nullopt},
      {"purplish", std::nullopt},
      {" red", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Color> parsed = Color::FromHtml(c.text);
    // Both sides must agree on having a value before either is dereferenced below.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(Color32(*parsed), *c.expected) << c.text;
    }
  }
}

}  // namespace
}  // namespace engine
