/*
 * Checks the number, ordering and letter-case rules of Culture against tables of inputs and exact
 * results. Parsers return an optional, so rejected text is told apart from a parsed zero, and
 * number output is compared character by character. The two last tests change process-wide state,
 * the LANG variable and the C locale, to show which of it reaches the results: LANG feeds the
 * current culture name, while the C locale must leave parsing, formatting and casing alone. Both
 * put that state back, because the other tests run in the same process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Commas are dropped wherever they stand between the first digit and the decimal point, without a
// check for groups of three: "1,5" reads as 15, while ",5" and "1.5,2" are rejected. One sign is
// allowed, in front, behind or as parentheses, so "5-" and "(3)" pass but "-1-" and "-(3)" do not.
// Too small a value becomes zero (1e-50), too large a one is refused (4e38).
TEST(Culture, ParseFloatAnyStyle) {
  struct Case {
    const char* text;
    std::optional<float> expected;
  } cases[] = {
      {"1,5", 15.0f},         {" -2.5e1 ", -25.0f},     {"5-", -5.0f},          {"(3)", -3.0f},
      {".5", 0.5f},           {"5.", 5.0f},             {"+7", 7.0f},           {"1,234,567.25", 1234567.25f},
      {"\t3.25\n", 3.25f},    {"1E3", 1000.0f},         {"2.5e+2", 250.0f},     {"1e-3", 0.001f},
      {"0", 0.0f},            {"-0", -0.0f},            {"00012", 12.0f},       {"1e-50", 0.0f},
      {"Infinity", kInf},     {" -infinity ", -kInf},   {"3.4028235e38", 3.4028235e38f},
      {"1.5.2", std::nullopt}, {"", std::nullopt},     {"abc", std::nullopt},  {"1e50", std::nullopt},
      {"   ", std::nullopt},  {",5", std::nullopt},     {".", std::nullopt},    {"-", std::nullopt},
      {"1e", std::nullopt},   {"--1", std::nullopt},    {"-1-", std::nullopt},  {"(3", std::nullopt},
      {"3)", std::nullopt},   {"-(3)", std::nullopt},   {"1 2", std::nullopt},  {"0x10", std::nullopt},
      {"1.5f", std::nullopt}, {"1.5,2", std::nullopt},  {"4e38", std::nullopt}, {"\xff", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = Culture::ParseFloat(c.text);
    // This has to be an ASSERT: the lines below dereference the expected value whenever a result
    // came back, which is only valid once both are known to agree on having one.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (got) {
      EXPECT_EQ(*got, *c.expected) << c.text;
      // Negative zero compares equal to zero, so only the sign bit shows that "-0" kept its sign.
      EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected)) << c.text;
    }
  }
  // NaN is unequal to itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(*Culture::ParseFloat(" nan ")));
}

TEST(Culture, ParseDoubleRangeAndPrecision) {
  // The same text is rejected by ParseFloat: the range limit belongs to the result type, not to
  // the syntax.
  EXPECT_EQ(Culture::ParseDouble("1e50"), 1e50);
  EXPECT_EQ(Culture::ParseDouble("0.1"), 0.1);
  EXPECT_EQ(Culture::ParseDouble("2.675"), 2.675);
  EXPECT_EQ(Culture::ParseDouble("1.7976931348623157e308"), std::numeric_limits<double>::max());
  EXPECT_EQ(Culture::ParseDouble("1e309"), std::nullopt);
  EXPECT_EQ(Culture::ParseDouble("1e-400"), 0.0);
  // The exponent alone is too large for a 32-bit integer. If it wrapped while being read, the text
  // could come out as an ordinary number instead of being refused.
  EXPECT_EQ(Culture::ParseDouble("1e999999999999"), std::nullopt);
  // Long digit runs keep full precision.
  EXPECT_EQ(Culture::ParseDouble("0.000000000000000000000000000001"), 1e-30);
  // Here the digits themselves overflow without an exponent: 400 nines are close to 1e400, past
  // the double limit of about 1.8e308. The next line is the opposite end, 1e-401, which falls to
  // zero.
  EXPECT_EQ(Culture::ParseDouble(std::string(400, '9')), std::nullopt);
  EXPECT_EQ(Culture::ParseDouble("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(Culture, ParseIntegersAndBools) {
  // Integers are read more strictly than floats: surrounding white space and one leading sign are
  // accepted, but commas, a trailing sign and a decimal part are not, so "1,000" and "1.0" both
  // fail. Values just past either limit give nullopt and never wrap.
  struct IntCase {
    const char* text;
    std::optional<int32_t> expected;
  } ints[] = {
      {" +42 ", 42},          {"-17", -17},          {"007", 7},
      {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"4 2", std::nullopt},  {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt}, {"", std::nullopt}, {"+", std::nullopt},
      {"1.0", std::nullopt},  {"1,000", std::nullopt}, {"5-", std::nullopt}, {"0x1", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const IntCase& c : ints) EXPECT_EQ(Culture::ParseInt(c.text), c.expected) << '"' << c.text << '"';

  EXPECT_EQ(Culture::ParseInt64("9223372036854775807"), INT64_MAX);
  // The magnitude of the minimum is one more than INT64_MAX, so a reader that built the positive
  // number first and then negated it would overflow here.
  EXPECT_EQ(Culture::ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(Culture::ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(Culture::ParseInt64(" 2147483648 "), 2147483648LL);

  // Only the two words count, in any letter case and with white space around them; numbers and
  // words such as "yes" are not converted.
  struct BoolCase {
    const char* text;
    std::optional<bool> expected;
  } bools[] = {
      {" TRUE ", true}, {"false", false}, {"False\n", false}, {"tRuE", true},
      {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"true1", std::nullopt},
      {"t rue", std::nullopt},
  };
  for (const BoolCase& c : bools) EXPECT_EQ(Culture::ParseBool(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Culture, NumberText) {
  // Floats are written with at most seven significant digits and no trailing zeros. The exponent
  // form starts at 1E+07 and at 1E-05, so 1234567 and 0.0001 are still plain, and the exponent has
  // at least two digits. Negative zero loses its sign.
  struct FloatCase {
    float value;
    const char* expected;
  } floats[] = {
      {3.0f, "3"}, {1.5f, "1.5"}, {0.1f, "0.1"}, {1e7f, "1E+07"}, {12345678.0f, "1.234568E+07"},
      {1e-5f, "1E-05"}, {1234567.0f, "1234567"}, {0.0001f, "0.0001"}, {-2.25f, "-2.25"}, {0.0f, "0"},
      {-0.0f, "0"}, {3.4028235e38f, "3.402823E+38"}, {1.0f / 3.0f, "0.3333333"}, {100.0f, "100"},
      {kInf, "Infinity"}, {-kInf, "-Infinity"}, {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const FloatCase& c : floats) EXPECT_EQ(Culture::ToString(c.value), c.expected) << c.expected;

  // Doubles follow the same pattern with fifteen digits: 0.1 + 0.2 is stored as
  // 0.30000000000000004 and rounds to 0.3, and the exponent form starts at 1E+15.
  struct DoubleCase {
    double value;
    const char* expected;
  } doubles[] = {
      {0.1 + 0.2, "0.3"}, {1.0 / 3.0, "0.333333333333333"}, {1e15, "1E+15"}, {123456789012345.0, "123456789012345"},
      {1e-5, "1E-05"}, {2.5e-300, "2.5E-300"}, {-1e100, "-1E+100"}, {5e-324, "4.94065645841247E-324"},
  };
  for (const DoubleCase& c : doubles) EXPECT_EQ(Culture::ToString(c.value), c.expected) << c.expected;

  // Halves round away from zero, judged on the decimal digits and not on the stored binary value:
  // 2.675 is held slightly below that number, yet gives 2.68. A result that rounds to zero drops
  // its minus sign, digits beyond the precision are filled with zeros, and a negative count of
  // decimals acts as 0. In 999.995 the carry adds a digit, which then needs a group comma.
  struct FixedCase {
    double value;
    int decimals;
    const char* fixed;
    const char* grouped;
  } fixed[] = {
      {2.675, 2, "2.68", "2.68"},
      {1.005, 2, "1.01", "1.01"},
      {-2.5, 0, "-3", "-3"},
      {0.5, 0, "1", "1"},
      {-0.001, 2, "0.00", "0.00"},
      {0.0009, 2, "0.00", "0.00"},
      {0.005, 2, "0.01", "0.01"},
      {999.995, 2, "1000.00", "1,000.00"},
      {1234567.891, 1, "1234567.9", "1,234,567.9"},
      {123.0, 3, "123.000", "123.000"},
      {1e20, 0, "100000000000000000000", "100,000,000,000,000,000,000"},
      {0.1, 20, "0.10000000000000000000", "0.10000000000000000000"},
      {-1234.5, -1, "-1235", "-1,235"},
  };
  for (const FixedCase& c : fixed) {
    EXPECT_EQ(Culture::FormatFixed(c.value, c.decimals), c.fixed) << c.value;
    EXPECT_EQ(Culture::FormatGrouped(c.value, c.decimals), c.grouped) << c.value;
  }
  EXPECT_EQ(Culture::FormatFixed(2.675f, 2), "2.68");  // the float's seven digits, not its binary value
  EXPECT_EQ(Culture::FormatFixed(42, 2), "42.00");
  // All nineteen digits must survive, more than the fifteen that a double's text keeps, so 64-bit
  // integers cannot take the double path.
  EXPECT_EQ(Culture::FormatGrouped(INT64_MIN, 0), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Culture::FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
  EXPECT_EQ(Culture::FormatFixed(-kInf, 2), "-Infinity");

  // Text written reads back to the same float.
  for (const float v : {0.1f, 1.5f, -3.75f, 1e-5f, 123456.7f, 3.4e38f}) EXPECT_EQ(Culture::ParseFloat(Culture::ToString(v)), v);
}

TEST(Culture, CollationSortsVersionKeys) {
  // Keys are ordered character by character, not by numeric value: "1.10" comes before "1.2"
  // because '1' is below '2'. Code that looks for the newest version cannot rely on this order.
  std::vector<std::string> keys = {"x_v1.9", "x_v1.10", "x_v1.2_os_android", "x_v1.2", "x_v1.2.1"};
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return Culture::Compare(a, b) < 0; });
  EXPECT_EQ(keys, (std::vector<std::string>{"x_v1.10", "x_v1.2", "x_v1.2.1", "x_v1.2_os_android", "x_v1.9"}));

  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"_v2.5", "_v2_5", -1},  // '.' before '_'
      {"a b", "a-b", -1},      // white space and punctuation keep ASCII order
      {"a-b", "a1", -1},       // punctuation before digits
      {"a9", "aa", -1},        // digits before letters
      {"b", "A", 1},           // letters fold case first
      {"a", "A", -1},          // then lower before upper
      {"ab", "Aa", 1},         // the primary difference wins over case
      {"Ab", "aB", 1},         // case at the first difference
      {"abc", "ab", 1},        // a prefix first
      {"éa", "Éb", -1},        // Latin-1 letters fold case too
      {"z", "中", -1},          // other characters last
      {"中", "文", -1},          // by code point
      {"", "", 0},
      {"same", "same", 0},
      {"", "a", -1},
      {"English", "Español", -1},
  };
  for (const Case& c : cases) {
    // The result is compared with exactly -1, 0 or 1, not just by sign. Swapping the arguments
    // must negate it, which std::sort needs for a consistent order.
    EXPECT_EQ(Culture::Compare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Culture::Compare(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
  }
}

TEST(Culture, CaseRules) {
  EXPECT_EQ(Culture::ToLowerInvariant("LEVEL_FAIL_POS"), "level_fail_pos");
  EXPECT_EQ(Culture::ToUpperInvariant("level_loop_index"), "LEVEL_LOOP_INDEX");
  EXPECT_EQ(Culture::ToUpperInvariant("straße àÿ"), "STRAßE ÀŸ");  // simple mappings only
  EXPECT_EQ(Culture::ToLowerInvariant("ÀÉÎÕÜ ĀĹŇŸŽ"), "àéîõü āĺňÿž");
  EXPECT_EQ(Culture::ToUpperInvariant("αβγ άέίόύώ ς"), "ΑΒΓ ΆΈΊΌΎΏ Σ");
  EXPECT_EQ(Culture::ToLowerInvariant("ПРИВЕТ ЁЖ Ѣ"), "привет ёж ѣ");
  EXPECT_EQ(Culture::ToUpperInvariant("привет ёж"), "ПРИВЕТ ЁЖ");
  EXPECT_EQ(Culture::ToLowerInvariant("İI"), "ii");
  EXPECT_EQ(Culture::ToUpperInvariant("ıi"), "II");
  EXPECT_EQ(Culture::ToUpperInvariant("中文 ǆ"), "中文 ǆ");  // outside the mapped blocks
  // The literals are split because a hex escape takes in every hex digit after it, and 'b' and 'B'
  // are hex digits.
  EXPECT_EQ(Culture::ToUpperInvariant("a\xff" "b\xc3"), "A\xff" "B\xc3");  // stray bytes pass through

  EXPECT_TRUE(Culture::EqualsIgnoreCase("Chinese", "CHINESE"));
  EXPECT_TRUE(Culture::EqualsIgnoreCase("Ёлка", "ёЛКА"));
  // Both sides match through their upper case. Lower-casing instead would leave ς against σ, which
  // differ.
  EXPECT_TRUE(Culture::EqualsIgnoreCase("ς", "Σ"));
  EXPECT_FALSE(Culture::EqualsIgnoreCase("Chinese", "Chines"));
  // Invalid bytes are compared as they are: two different ones are not equal, and a cut-off lead
  // byte does not match the full character it could begin.
  EXPECT_FALSE(Culture::EqualsIgnoreCase("a\xff", "a\xfe"));
  EXPECT_FALSE(Culture::EqualsIgnoreCase("\xc3", "\xc3\xa0"));
}

TEST(Culture, CurrentNameFromInjectionOrLang) {
  const char* saved = std::getenv("LANG");
  // The value is copied because a later setenv may invalidate the pointer that getenv returned.
  const std::string before = saved ? saved : "";
  struct Case {
    const char* lang;
    const char* expected;
  } cases[] = {{"zh_CN.UTF-8", "zh-CN"}, {"en_US", "en-US"}, {"de_DE@euro", "de-DE"}, {"C.UTF-8", ""},
               {"POSIX", ""}, {"", ""}};
  for (const Case& c : cases) {
    setenv("LANG", c.lang, 1);
    // The encoding after '.' and the modifier after '@' are cut off, and '_' becomes '-'; "C" and
    // "POSIX" give an empty name. LANG is read again on each pass, with no reset between the
    // cases.
    EXPECT_EQ(Culture::CurrentName(), c.expected) << c.lang;
  }
  Culture::SetCurrentName("pt-BR");
  EXPECT_EQ(Culture::CurrentName(), "pt-BR");
  // The reset drops the injected name, so the next call goes back to LANG, which is removed here
  // to make the answer empty.
  Statics::ResetAll();
  unsetenv("LANG");
  EXPECT_EQ(Culture::CurrentName(), "");
  if (saved) setenv("LANG", before.c_str(), 1);
}

// Sets the first available process locale of `names` and restores "C" when it goes.
class ScopedLocale {
 public:
  // setlocale returns null and changes nothing for a locale that is not installed, so the names
  // are tried in order of preference. If none fits, Name() stays null and the caller decides what
  // to do.
  explicit ScopedLocale(std::initializer_list<const char*> names) {
    for (const char* n : names) {
      if (std::setlocale(LC_ALL, n)) {
        name_ = n;
        return;
      }
    }
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, "C"); }
  const char* Name() const { return name_; }

 private:
  const char* name_ = nullptr;
};

// Text written and read under a comma-decimal (or Turkish) process locale stays invariant.
TEST(Culture, ProcessLocaleChangesNothing) {
  {
    // The inner block ends this locale before the Turkish one is tried.
    ScopedLocale locale({"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8", "tr_TR.UTF-8"});
    if (!locale.Name()) GTEST_SKIP() << "no comma-decimal locale installed";
    // Guards the premise of the test: under a locale with a decimal point, the checks below would
    // pass without proving anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(Culture::ToString(1.5f), "1.5");
    EXPECT_EQ(Culture::ToString(12345678.0f), "1.234568E+07");
    EXPECT_EQ(Culture::ToString(0.1 + 0.2), "0.3");
    EXPECT_EQ(Culture::FormatFixed(2.675, 2), "2.68");
    EXPECT_EQ(Culture::FormatGrouped(1234.5, 1), "1,234.5");
    // A locale-aware reader such as strtod would stop at the point here and return 1, and would
    // take the comma on the next line as a decimal mark.
    EXPECT_EQ(Culture::ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(Culture::ParseFloat("1,5"), 15.0f);
    EXPECT_EQ(Culture::ParseDouble(" -2.5e1 "), -25.0);
    EXPECT_EQ(Format("{0} {1:F2} {2:N0}", 0.25f, 3.14159, 1234567), "0.25 3.14 1,234,567");
  }
  ScopedLocale turkish({"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR"});
  // A plain return, not a skip, since the first half has already run and its result should stand.
  if (!turkish.Name()) return;
  EXPECT_EQ(Culture::ToLowerInvariant("LEVEL_FAIL_POS"), "level_fail_pos");
  EXPECT_EQ(Culture::ToUpperInvariant("shop_use_item"), "SHOP_USE_ITEM");
}

}  // namespace
