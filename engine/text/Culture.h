#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Culture-invariant parsing, number text, collation and case rules. The device culture never changes them
// (event names and remote keys must read the same everywhere); CurrentName() only chooses a language.
class Culture {
 public:
  // Any number style: white space around; one sign, leading or trailing, or parentheses for a negative;
  // ',' after the first digit is a skipped group separator ("1,5" is 15); optional '.' and fraction;
  // optional exponent; "Infinity", "-Infinity", "NaN" ignoring case. Out of range fails.
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  // White space around, one leading sign, decimal digits; overflow fails.
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<int64_t> ParseInt64(std::string_view text);
  // Trimmed "true" / "false", ignoring case.
  static std::optional<bool> ParseBool(std::string_view text);

  // Up to 7 (float) or 15 (double) significant digits, trailing zeros dropped, "1E+07" / "1E-05" form when
  // the exponent is at least the digit count or at most -5; "NaN", "Infinity", "-Infinity".
  static std::string ToString(float value);
  static std::string ToString(double value);

  // Fixed decimals: the value is first rounded to 15 significant digits (7 for a float), then half away
  // from zero to `decimals` places: FormatFixed(2.675, 2) is "2.68".
  static std::string FormatFixed(double value, int decimals);
  static std::string FormatFixed(float value, int decimals);
  template <std::integral T>
  static std::string FormatFixed(T value, int decimals) {
    return FixedInteger(static_cast<int64_t>(value), decimals, false);
  }
  // As FormatFixed, with ',' between groups of three integer digits: "1,234.50".
  static std::string FormatGrouped(double value, int decimals);
  static std::string FormatGrouped(float value, int decimals);
  template <std::integral T>
  static std::string FormatGrouped(T value, int decimals) {
    return FixedInteger(static_cast<int64_t>(value), decimals, true);
  }

  // Collation for version keys and language lists. Primary order: white space and punctuation (ASCII
  // order) < digits < letters (case-folded) < other characters (code point), a prefix first; then lower
  // case before upper at the first difference; then ordinal. "x_v1.10" < "x_v1.9" < "x_v1.9.1" < "x_v1.9_os".
  // Returns <0, 0 or >0.
  static int Compare(std::string_view a, std::string_view b);

  // Simple case mapping of ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic; other characters unchanged.
  static char32_t ToLower(char32_t cp);
  static char32_t ToUpper(char32_t cp);
  static std::string ToLowerInvariant(std::string_view text);
  static std::string ToUpperInvariant(std::string_view text);
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

  // The set name, else from LANG ("zh_CN.UTF-8" gives "zh-CN"); "" for the C locale or no LANG.
  static std::string CurrentName();
  static void SetCurrentName(std::optional<std::string> name);

 private:
  static std::string FixedInteger(int64_t value, int decimals, bool grouped);
};

}  // namespace engine
