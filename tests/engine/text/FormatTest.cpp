/*
 * Compares the output of Format with exact strings: how each kind of argument becomes text, how a
 * specifier or width changes it, and what happens to braces that form no valid placeholder.
 * Numbers come out in the same invariant form that Culture gives. Whatever cannot be applied has a
 * fallback: an unsuitable specifier gives the plain text, and a bad placeholder is copied
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/TimeSpan.h"
#include "engine/math/Vector3.h"
#include "engine/text/Format.h"

using namespace engine;

namespace {

// The gap makes Haptics 5 while its position is 2, so a mix-up of value and position would show.
ENGINE_ENUM(Switch, int, Sound, Music = 4, Haptics);

TEST(Format, ArgumentKinds) {
  const std::string name = "Pruxa";
  EXPECT_EQ(Format("{0} Parsing remote key {1} failed using default value {2}.", "[RC]", name, 1.5f),
            "[RC] Parsing remote key Pruxa failed using default value 1.5.");
  EXPECT_EQ(Format("toggle_sound_{0}", false), "toggle_sound_False");
  EXPECT_EQ(Format("{0}{1}", true, 'x'), "Truex");
  EXPECT_EQ(Format("{0} {1} {2} {3}", -7, 42u, INT64_MIN, UINT64_MAX),
            "-7 42 -9223372036854775808 18446744073709551615");
  EXPECT_EQ(Format("{0}x {1}x", 3.0f, 1.5), "3x 1.5x");
  EXPECT_EQ(Format("{0} {1}", 12345678.0f, 0.1 + 0.2), "1.234568E+07 0.3");
  EXPECT_EQ(Format("{0} {1:D}", Switch::Music, Switch::Haptics), "Music 5");
  // No enumerator has the value 9, so the number is written in place of a name.
  EXPECT_EQ(Format("{0}", static_cast<Switch>(9)), "9");
  EXPECT_EQ(Format("{0}", Vector3(1, 2.345f, -0.5f)), "(1.00, 2.35, -0.50)");
  EXPECT_EQ(Format("{0:F1}", Vector3(1, 2.25f, 0)), "(1.0, 2.3, 0.0)");
  EXPECT_EQ(Format("{0}", Vector2(0.5f, -1)), "(0.50, -1.00)");
  const DateTime t(2024, 3, 5, 7, 8, 9);
  EXPECT_EQ(Format("{0}", t), "03/05/2024 07:08:09");
  EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm}", t), "2024-03-05 07:08");
  EXPECT_EQ(Format("{0}", TimeSpan::FromHours(-5)), "-05:00:00");
  const char* none = nullptr;
  EXPECT_EQ(Format("[{0}]", none), "[]");
  EXPECT_EQ(Format("{0}", std::string_view("view")), "view");
}

TEST(Format, NumericSpecifiers) {
  // The rows hold finished strings because the arguments differ in type. F and N default to two
  // decimals. D pads the digits alone, so -7 with D3 is "-007", four characters long. An unknown
  // letter (Q) or an excessive precision (F999) falls back to the plain text.
  struct Case {
    std::string got;
    const char* expected;
  } cases[] = {
      {Format("{0:F2}", 2.675), "2.68"},
      {Format("{0:F}", 1.0f), "1.00"},
      {Format("{0:f0}", 2.5), "3"},
      {Format("{0:F3}", 7), "7.000"},
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:N}", -1234.567), "-1,234.57"},
      {Format("{0:n1}", 999.96f), "1,000.0"},
      {Format("{0:D3}", 7), "007"},
      {Format("{0:D3}", -7), "-007"},
      {Format("{0:D}", 1234), "1234"},
      {Format("{0:D1}", 1234), "1234"},
      {Format("{0:D}", 1.5), "1.5"},  // D needs an integer: the plain text
      {Format("{0:D25}", UINT64_MAX), "0000018446744073709551615"},
      {Format("{0:F2}", UINT64_MAX), "18446744073709551615"},
      {Format("{0:Q}", 5), "5"},
      {Format("{0:F999}", 1.0), "1"},
      {Format("{0:F}", Format("{0}", 1)), "1"},  // text ignores specifiers
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Format, AlignmentAndBraces) {
  // A positive width pads on the left, a negative one on the right, and longer text is never cut.
  EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
  EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
  EXPECT_EQ(Format("[{0,3}]", "abcd"), "[abcd]");
  EXPECT_EQ(Format("[{0, 6 :F1}]", 2.25), "[   2.3]");
  EXPECT_EQ(Format("[{0,4}]", "中文"), "[  中文]");  // widths count UTF-16 units
  EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
  EXPECT_EQ(Format("{{0}}"), "{0}");
  EXPECT_EQ(Format("{0}/{1}", 3, 10), "3/10");
  EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(Format("plain"), "plain");
  EXPECT_EQ(Format(""), "");
}

// Bad format text is logged by the game as written: nothing throws and nothing is dropped.
TEST(Format, MalformedPlaceholdersAreCopied) {
  // Every row gets the single argument "x", so index 2 is out of range and stays as written. In
  // "{0:{0}}" the outer opening is copied as text, the inner placeholder is then filled, and the
  // last brace is copied too, which gives "{0:x}".
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"{2} of {0}", "{2} of x"},
      {"{", "{"},
      {"}", "}"},
      {"a } b", "a } b"},
      {"{0", "{0"},
      {"{x}", "{x}"},
      {"{}", "{}"},
      {"{-1}", "{-1}"},
      {"{0,}", "{0,}"},
      {"{0,99999999}", "{0,99999999}"},
      {"{99999999999999999999}", "{99999999999999999999}"},
      {"{0:F2", "{0:F2"},
      {"{0:{0}}", "{0:x}"},
      {"{0}{", "x{"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.format, "x"), c.expected) << c.format;
}

}  // namespace
