/*
 * Converts numbers and truth values to and from text, maps letter case and orders strings by fixed
 * rules that ignore the process locale. Formatting turns a binary value into a Decimal, rounds it
 * there and lays out the digits. Parsing runs the other way: Scan reduces the text to mantissa and
 * exponent, and from_chars makes the value. Comparison rests on the two case tables: Fold joins
 * them, PrimaryOf ranks each character by it, and Compare settles what is still tied. The one
 * piece of shared state is the injected culture name, which the conversions here do not read.
 */
#include "engine/text/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// ---- number text ----------------------------------------------------------------------------------------

constexpr int MaxDecimals = 99;

// value = 0.digits x 10^exponent; no leading zeros, empty digits for zero.
struct Decimal {
  bool negative = false;
  // Digits sit right after an implied point: 12.5 is "125" with exponent 2, and 0.05 is "5" with
  // exponent -1.
  std::string digits;
  int exponent = 0;
};

// Dropping zeros at the end leaves the value alone, since the digits follow the point. A value of
// all zeros ends up empty, the form the callers test for zero.
void StripTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Keeps `keep` leading digits, rounding half away from zero.
void RoundTo(Decimal& d, int keep) {
  // The cut lies left of the first digit's place, so the value is under a tenth of the last kept
  // unit and becomes zero. 0.0004 to 2 decimals has exponent -3 and so keep -1.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  // Nothing to cut, and the return also keeps the index below inside the string.
  if (keep >= static_cast<int>(d.digits.size())) return;
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    // Carries through the nines. With keep 0 the loop does not run and i is -1, so 0.006 to 2
    // decimals goes straight to the new leading 1 and gives 0.01.
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
      // All kept digits were nines. 9.99 to two digits goes from "99" to "00" to "100", and
      // exponent 1 becomes 2, which reads as 10.
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    } else {
      ++d.digits[i];
    }
  }
  StripTrailingZeros(d);
}

// The finite value to `significant` digits. The binary value is expanded far enough that only a run of
// some forty 9s or 0s could make the half-way test differ from the exact expansion.
Decimal ToDecimal(double value, int significant) {
  Decimal d;
  d.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  // Zero keeps its sign bit but has no digits; General and Fixed both print it without a minus.
  if (magnitude == 0) return d;
  // to_chars, unlike printf, never takes the decimal point from the process locale.
  char buf[96];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 48);
  const char* p = buf;
  d.digits += *p++;
  if (*p == '.') ++p;
  while (p < end && *p >= '0' && *p <= '9') d.digits += *p++;
  int exponent = 0;
  if (ec == std::errc() && p < end && *p == 'e') {
    ++p;
    // from_chars refuses a leading plus, so the sign is taken off by hand.
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    std::from_chars(p, end, exponent);
    if (negative) exponent = -exponent;
  }
  // to_chars puts one digit before the point and Decimal puts none, hence one more: 1.25e+01
  // becomes 0.125 x 10^2.
  d.exponent = exponent + 1;
  RoundTo(d, significant);
  StripTrailingZeros(d);
  return d;
}

// Gives nullopt for a finite value, which tells the caller to go on. It has to run before
// ToDecimal, which expects digits.
std::optional<std::string> NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

// Shortest layout at the given precision, without padding zeros after the point. With precision 7,
// 1234567 stays plain, 12345678 gives "1.234568E+07", 0.0001 stays plain and 0.00001 gives
// "1E-05".
std::string General(double value, int precision) {
  if (auto text = NonFinite(value)) return *text;
  const Decimal d = ToDecimal(value, precision);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  const int x = d.exponent - 1;  // scientific exponent
  // The exponent is read after rounding, so a value rounded up to 10^precision already takes the
  // scientific form.
  if (x >= precision || x < -4) {
    out += d.digits[0];
    if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", x < 0 ? '-' : '+', std::abs(x));
    out += exp;
  } else if (d.exponent <= 0) {
    // 0.0001 has exponent -3, so three zeros go between the point and the digit.
    out.append("0.").append(-d.exponent, '0').append(d.digits);
  } else if (static_cast<int>(d.digits.size()) <= d.exponent) {
    // Restores the zeros stripped from a whole number: 1200 is "12" with exponent 4, so two are
    // added.
    out.append(d.digits).append(d.exponent - d.digits.size(), '0');
  } else {
    out.append(d.digits, 0, d.exponent).append(".").append(d.digits, d.exponent);
  }
  return out;
}

// Puts a comma wherever the digits still to come are a multiple of three: 1234567 becomes
// "1,234,567". Expects bare digits, as a sign would be counted as one; callers add the sign
// afterwards.
void Group(std::string& integer) {
  std::string grouped;
  grouped.reserve(integer.size() + integer.size() / 3);
  for (size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) grouped += ',';
    grouped += integer[i];
  }
  integer = std::move(grouped);
}

// Takes its own copy of the Decimal because it rounds again. The number of digits to keep is those
// before the point plus the decimals: 1234.565 with 2 decimals keeps 4 + 2 and gives 1234.57.
std::string Fixed(Decimal d, int decimals, bool grouped) {
  decimals = std::clamp(decimals, 0, MaxDecimals);
  RoundTo(d, d.exponent + decimals);
  std::string integer;
  if (d.exponent <= 0 || d.digits.empty()) {
    integer = "0";
  } else {
    integer.assign(d.digits, 0, std::min<size_t>(d.digits.size(), d.exponent));
    integer.append(d.exponent - integer.size(), '0');
  }
  if (grouped) Group(integer);
  // The sign is chosen after rounding, so -0.004 with 2 decimals prints "0.00" and not "-0.00".
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  out += integer;
  if (decimals > 0) {
    out += '.';
    for (int i = 0; i < decimals; ++i) {
      // A place before the first digit or past the last one reads as 0. For 0.05 the exponent is
      // -1, so the places are -1 and 0 and print "05".
      const int pos = d.exponent + i;
      out += pos >= 0 && pos < static_cast<int>(d.digits.size()) ? d.digits[pos] : '0';
    }
  }
  return out;
}

std::string FixedOf(double value, int significant, int decimals, bool grouped) {
  if (auto text = NonFinite(value)) return *text;
  return Fixed(ToDecimal(value, significant), decimals, grouped);
}

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimAscii(std::string_view s) {
  while (!s.empty() && IsAsciiSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsAsciiSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Bytes outside A-Z and a-z must match exactly.
bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

// The number as scanned: value = mantissa x 10^exponent.
struct Scanned {
  bool negative = false;
  std::string mantissa;  // digits without leading zeros
  int64_t exponent = 0;
};

// Reads a sign or an opening parenthesis, digits with commas and a point, an exponent, then a
// closing parenthesis or a trailing sign. "(1,234.50)" gives negative, mantissa "123450", exponent
// -2; "12-" is also negative. Blanks may not stand between the leading sign and the digits.
std::optional<Scanned> Scan(std::string_view s) {
  Scanned r;
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && IsAsciiSpace(s[i])) ++i;
  bool signSeen = false, parenOpen = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    signSeen = true;
    r.negative = s[i] == '-';
    ++i;
  } else if (i < n && s[i] == '(') {
    signSeen = parenOpen = true;
    r.negative = true;
    ++i;
  }
  bool anyDigit = false, point = false;
  for (; i < n; ++i) {
    const char c = s[i];
    if (IsDigit(c)) {
      anyDigit = true;
      // Leading zeros stay out of the mantissa, but those after the point still lower the
      // exponent: "0.05" gives "5" and -2.
      if (!r.mantissa.empty() || c != '0') r.mantissa += c;
      else if (!point) continue;
      if (point) --r.exponent;
    } else if (c == ',' && anyDigit && !point) {
      continue;  // group separator
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  // An e without digits after it is not consumed, so the tail loop below meets it and the whole
  // text fails.
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    bool negativeExp = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) negativeExp = s[j++] == '-';
    if (j < n && IsDigit(s[j])) {
      int64_t e = 0;
      // The cap keeps a very long exponent from overflowing; a value that size is out of range for
      // float and double anyway.
      for (; j < n && IsDigit(s[j]); ++j) e = std::min<int64_t>(e * 10 + (s[j] - '0'), 1'000'000'000);
      r.exponent += negativeExp ? -e : e;
      i = j;
    }
  }
  for (; i < n; ++i) {
    const char c = s[i];
    if (IsAsciiSpace(c)) continue;
    // A trailing sign counts only if none came first. A parenthesis sets signSeen too, so "(5-)"
    // fails.
    if (!signSeen && (c == '+' || c == '-')) {
      signSeen = true;
      r.negative = c == '-';
    } else if (parenOpen && c == ')') {
      parenOpen = false;
    } else {
      return std::nullopt;
    }
  }
  if (parenOpen) return std::nullopt;
  return r;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
  const std::string_view t = TrimAscii(text);
  if (EqualsAsciiIgnoreCase(t, "Infinity")) return std::numeric_limits<T>::infinity();
  if (EqualsAsciiIgnoreCase(t, "-Infinity")) return -std::numeric_limits<T>::infinity();
  if (EqualsAsciiIgnoreCase(t, "NaN")) return std::numeric_limits<T>::quiet_NaN();
  const auto scanned = Scan(t);
  if (!scanned) return std::nullopt;
  const T sign = scanned->negative ? T(-1) : T(1);
  // The digits were all zeros; multiplying by the sign keeps "-0" a negative zero.
  if (scanned->mantissa.empty()) return sign * T(0);
  // Rebuilt as plain digits and an exponent, such as "123450e-2", the form from_chars accepts. It
  // rounds straight to T, so a float does not pass through double.
  std::string number = scanned->mantissa;
  number += 'e';
  number += std::to_string(scanned->exponent);
  T value{};
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Below the smallest value reads as zero; above the largest fails.
    const int64_t magnitude = static_cast<int64_t>(scanned->mantissa.size()) + scanned->exponent;
    // The error code is the same for both ends of the range, so the place of the leading digit
    // tells them apart: "1e400" gives 401 and fails, "1e-400" gives -399 and reads as zero.
    if (magnitude > 0) return std::nullopt;
    return sign * T(0);
  }
  if (ec != std::errc() || end != number.data() + number.size() || std::isinf(value)) return std::nullopt;
  return sign * value;
}

// Takes an optional leading sign and digits alone; commas, a point or an exponent make it fail,
// unlike ParseReal.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  std::string_view t = TrimAscii(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return std::nullopt;
  using U = std::make_unsigned_t<T>;
  // The negative side reaches one further: 2147483648 against 2147483647 for int32_t.
  const U limit = negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
  U value = 0;
  for (const char c : t) {
    if (!IsDigit(c)) return std::nullopt;
    const U digit = static_cast<U>(c - '0');
    // Tested before multiplying so that value cannot wrap. For int32_t at 214748364, a 7 gives a
    // bound of 214748364 and passes, while an 8 gives 214748363 and fails.
    if (value > (limit - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  // Negating in the unsigned type lets the lowest value through without signed overflow.
  return negative ? static_cast<T>(U(0) - value) : static_cast<T>(value);
}

// ---- case mapping -----------------------------------------------------------------------------------------

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }
bool Even(char32_t c) { return (c & 1) == 0; }

// One character to one character, for ASCII, Latin up to 0x17F, Greek and Cyrillic; the rest comes
// back unchanged. Where capitals and small letters alternate, the parity test picks the capital,
// and which parity that is differs from range to range.
char32_t LowerOf(char32_t c) {
  if (c < 0x80) return In(c, 'A', 'Z') ? c + 32 : c;
  if (c < 0x100) return In(c, 0xC0, 0xDE) && c != 0xD7 ? c + 32 : c;
  if (c < 0x180) {
    if (c == 0x130) return 'i';
    if (c == 0x178) return 0xFF;
    if ((In(c, 0x100, 0x12F) || In(c, 0x132, 0x137) || In(c, 0x14A, 0x177)) && Even(c)) return c + 1;
    if ((In(c, 0x139, 0x148) || In(c, 0x179, 0x17E)) && !Even(c)) return c + 1;
    return c;
  }
  if (In(c, 0x370, 0x3FF)) {
    if (c == 0x370 || c == 0x372 || c == 0x376) return c + 1;
    if (c == 0x37F) return 0x3F3;
    if (c == 0x386) return 0x3AC;
    if (In(c, 0x388, 0x38A)) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (In(c, 0x38E, 0x38F)) return c + 63;
    // 0x3A2 is left out because no letter is assigned there.
    if (In(c, 0x391, 0x3A1) || In(c, 0x3A3, 0x3AB)) return c + 32;
    if (c == 0x3CF) return 0x3D7;
    if (In(c, 0x3D8, 0x3EF) && Even(c)) return c + 1;
    if (c == 0x3F4) return 0x3B8;
    if (c == 0x3F7 || c == 0x3FA) return c + 1;
    if (c == 0x3F9) return 0x3F2;
    if (In(c, 0x3FD, 0x3FF)) return c - 130;
    return c;
  }
  if (In(c, 0x400, 0x4FF)) {
    if (In(c, 0x400, 0x40F)) return c + 80;
    if (In(c, 0x410, 0x42F)) return c + 32;
    if ((In(c, 0x460, 0x481) || In(c, 0x48A, 0x4BF) || In(c, 0x4D0, 0x4FF)) && Even(c)) return c + 1;
    // This pair is split across the ends of the run, so the capitals between them fall on odd
    // values.
    if (c == 0x4C0) return 0x4CF;
    if (In(c, 0x4C1, 0x4CE) && !Even(c)) return c + 1;
    return c;
  }
  return c;
}

// Not a strict inverse of LowerOf: several small forms share a capital, as 0x3C2 and 0x3C3 both
// give 0x3A3. A letter without a single-character capital, such as 0xDF, stays as it is.
char32_t UpperOf(char32_t c) {
  if (c < 0x80) return In(c, 'a', 'z') ? c - 32 : c;
  if (c < 0x100) {
    if (c == 0xB5) return 0x39C;
    if (c == 0xFF) return 0x178;
    return In(c, 0xE0, 0xFE) && c != 0xF7 ? c - 32 : c;
  }
  if (c < 0x180) {
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    if ((In(c, 0x100, 0x12F) || In(c, 0x132, 0x137) || In(c, 0x14A, 0x177)) && !Even(c)) return c - 1;
    if ((In(c, 0x139, 0x148) || In(c, 0x179, 0x17E)) && Even(c)) return c - 1;
    return c;
  }
  if (In(c, 0x370, 0x3FF)) {
    if (c == 0x371 || c == 0x373 || c == 0x377) return c - 1;
    if (In(c, 0x37B, 0x37D)) return c + 130;
    if (c == 0x3AC) return 0x386;
    if (In(c, 0x3AD, 0x3AF)) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (In(c, 0x3CD, 0x3CE)) return c - 63;
    // Must come before the range below, which would send it to the unassigned 0x3A2.
    if (c == 0x3C2) return 0x3A3;
    if (In(c, 0x3B1, 0x3CB)) return c - 32;
    if (c == 0x3D0) return 0x392;
    if (c == 0x3D1) return 0x398;
    if (c == 0x3D5) return 0x3A6;
    if (c == 0x3D6) return 0x3A0;
    if (c == 0x3D7) return 0x3CF;
    if (In(c, 0x3D8, 0x3EF) && !Even(c)) return c - 1;
    if (c == 0x3F0) return 0x39A;
    if (c == 0x3F1) return 0x3A1;
    if (c == 0x3F2) return 0x3F9;
    if (c == 0x3F3) return 0x37F;
    if (c == 0x3F5) return 0x395;
    if (c == 0x3F8 || c == 0x3FB) return c - 1;
    return c;
  }
  if (In(c, 0x400, 0x4FF)) {
    if (In(c, 0x430, 0x44F)) return c - 32;
    if (In(c, 0x450, 0x45F)) return c - 80;
    if ((In(c, 0x460, 0x481) || In(c, 0x48A, 0x4BF) || In(c, 0x4D0, 0x4FF)) && !Even(c)) return c - 1;
    if (c == 0x4CF) return 0x4C0;
    if (In(c, 0x4C1, 0x4CE) && Even(c)) return c - 1;
    return c;
  }
  return c;
}

// Where decoding fails, the original byte is copied instead of a mapped character. The output may
// differ in length from the input: 0x130 takes two bytes and its lower case 'i' one.
template <class Map>
std::string MapText(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    char32_t cp;
    if (Utf8::Next(text, pos, cp)) Utf8::Append(out, map(cp));
    else out += text[start];
  }
  return out;
}

// Going up first brings together small forms that share a capital: 0x3C2 and 0x3C3 both end as
// 0x3C3, which LowerOf alone would keep apart.
char32_t Fold(char32_t c) { return LowerOf(UpperOf(c)); }

// ---- collation ----------------------------------------------------------------------------------------------

enum Group { Punctuation, Digit, Letter, Other };

// One decoding step. Failed ones are kept with valid false, so Compare can rank them instead of
// skipping them.
struct Unit {
  char32_t cp;
  bool valid;
};

std::vector<Unit> Units(std::string_view s) {
  std::vector<Unit> units;
  size_t pos = 0;
  while (pos < s.size()) {
    char32_t cp;
    const bool ok = Utf8::Next(s, pos, cp);
    units.push_back({cp, ok});
  }
  return units;
}

bool IsCaseLetter(char32_t c) { return LowerOf(c) != c || UpperOf(c) != c; }

bool IsLetter(char32_t c) {
  if (c < 0x80) return In(c, 'A', 'Z') || In(c, 'a', 'z');
  if (c < 0x250) return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
  // The three named letters have no counterpart in the case tables, so IsCaseLetter alone would
  // miss them.
  if (In(c, 0x370, 0x3FF)) return IsCaseLetter(c) || c == 0x37A || c == 0x390 || c == 0x3B0;
  if (In(c, 0x400, 0x4FF)) return !In(c, 0x482, 0x489);
  return false;
}

// The defaulted comparison goes by field order, group before key, and the groups rank in the order
// of their enum. Reordering either changes the sort.
struct Primary {
  int group;
  uint32_t key;
  friend auto operator<=>(const Primary&, const Primary&) = default;
};

Primary PrimaryOf(const Unit& u) {
  // Bytes that are not UTF-8 sort after every character.
  if (!u.valid) return {Other, 0x110000u + u.cp};
  const char32_t c = u.cp;
  if (In(c, '0', '9')) return {Digit, static_cast<uint32_t>(c - '0')};
  // The folded key makes 'a' and 'A' tie here. Keys are code points, so accented letters come
  // after 'z'.
  if (IsLetter(c)) return {Letter, static_cast<uint32_t>(Fold(c))};
  // Digits and letters have already returned, so what is left of ASCII lands here, and 0xAA, 0xB5
  // and 0xBA within the second range do not.
  if (c < 0x80 || Utf8::IsWhiteSpace(c) || (In(c, 0xA1, 0xBF)) || In(c, 0x2000, 0x206F))
    return {Punctuation, static_cast<uint32_t>(c)};
  return {Other, static_cast<uint32_t>(c)};
}

// Empty means CurrentName goes by LANG; an injected empty string is a name in its own right. A
// local static exists from its first use, whatever the order of static initialisation.
std::optional<std::string>& InjectedName() {
  static std::optional<std::string> name;
  return name;
}

StaticReset resetCulture([] { InjectedName().reset(); });

}  // namespace

std::optional<float> Culture::ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> Culture::ParseDouble(std::string_view text) { return ParseReal<double>(text); }
std::optional<int32_t> Culture::ParseInt(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> Culture::ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }

// Accepts "true" and "false" in any ASCII case. Digits such as "1", and text that is blank
// throughout, give nullopt.
std::optional<bool> Culture::ParseBool(std::string_view text) {
  // Trimmed of Unicode white space and NUL, as text pasted from other tools may carry them.
  size_t begin = 0, end = text.size();
  auto skippable = [](char32_t cp) { return cp == 0 || Utf8::IsWhiteSpace(cp); };
  while (begin < end) {
    size_t pos = begin;
    char32_t cp;
    if (!Utf8::Next(text, pos, cp) || !skippable(cp)) break;
    begin = pos;
  }
  while (end > begin) {
    // Steps back over continuation bytes to the start of the last character. The check that
    // decoding ends exactly at end stops the trim at stray bytes.
    size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    size_t pos = start;
    char32_t cp;
    if (!Utf8::Next(text, pos, cp) || pos != end || !skippable(cp)) break;
    end = start;
  }
  const std::string_view t = text.substr(begin, end - begin);
  if (EqualsAsciiIgnoreCase(t, "true")) return true;
  if (EqualsAsciiIgnoreCase(t, "false")) return false;
  return std::nullopt;
}

// Seven digits for float and fifteen for double hide binary noise: 0.1 + 0.2 prints "0.3". Close
// values can therefore share one text.
std::string Culture::ToString(float value) { return General(value, 7); }
std::string Culture::ToString(double value) { return General(value, 15); }

std::string Culture::FormatFixed(double value, int decimals) { return FixedOf(value, 15, decimals, false); }
std::string Culture::FormatFixed(float value, int decimals) { return FixedOf(value, 7, decimals, false); }
std::string Culture::FormatGrouped(double value, int decimals) { return FixedOf(value, 15, decimals, true); }
std::string Culture::FormatGrouped(float value, int decimals) { return FixedOf(value, 7, decimals, true); }

// Works on the integer itself, so large values keep all their digits, where the double route keeps
// 15. The decimals are zeros.
std::string Culture::FixedInteger(int64_t value, int decimals, bool grouped) {
  // Unsigned subtraction gives the magnitude of the lowest int64_t too, which has no positive
  // counterpart.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string integer = std::to_string(magnitude);
  if (grouped) Group(integer);
  std::string out = value < 0 ? "-" : "";
  out += integer;
  decimals = std::clamp(decimals, 0, MaxDecimals);
  if (decimals > 0) out.append(".").append(decimals, '0');
  return out;
}

// Ranks by group and folded key first, then by length, then by case with the small letter first,
// then by bytes: "a" < "A" < "b". Case thus decides between words that otherwise tie.
int Culture::Compare(std::string_view a, std::string_view b) {
  const std::vector<Unit> ua = Units(a), ub = Units(b);
  const size_t common = std::min(ua.size(), ub.size());
  for (size_t i = 0; i < common; ++i) {
    const auto order = PrimaryOf(ua[i]) <=> PrimaryOf(ub[i]);
    if (order != 0) return order < 0 ? -1 : 1;
  }
  if (ua.size() != ub.size()) return ua.size() < ub.size() ? -1 : 1;
  for (size_t i = 0; i < common; ++i) {
    const char32_t x = ua[i].cp, y = ub[i].cp;
    if (x == y && ua[i].valid == ub[i].valid) continue;
    const bool xLower = UpperOf(x) != x, yLower = UpperOf(y) != y;
    const bool xUpper = LowerOf(x) != x, yUpper = LowerOf(y) != y;
    if (xLower && yUpper) return -1;
    if (xUpper && yLower) return 1;
    // The first difference alone may decide by case. If it is not small against capital, as with
    // 0x3C2 and 0x3C3, the bytes decide.
    break;
  }
  // Makes the order total: 0 comes back for identical bytes alone, so strings that
  // EqualsIgnoreCase accepts can still differ here.
  const int ordinal = a.compare(b);
  return ordinal < 0 ? -1 : ordinal > 0 ? 1 : 0;
}

char32_t Culture::ToLower(char32_t cp) { return LowerOf(cp); }
char32_t Culture::ToUpper(char32_t cp) { return UpperOf(cp); }
std::string Culture::ToLowerInvariant(std::string_view text) { return MapText(text, LowerOf); }
std::string Culture::ToUpperInvariant(std::string_view text) { return MapText(text, UpperOf); }

// Walks both strings by character and does not compare byte lengths first, since equal characters
// can differ in size: 0x130 folds to 'i'.
bool Culture::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  size_t pa = 0, pb = 0;
  while (pa < a.size() && pb < b.size()) {
    char32_t x, y;
    const bool okA = Utf8::Next(a, pa, x), okB = Utf8::Next(b, pb, y);
    // An undecodable unit matches another undecodable one with the same value, not a real
    // character.
    if (okA != okB) return false;
    if (okA ? Fold(x) != Fold(y) : x != y) return false;
  }
  return pa == a.size() && pb == b.size();
}

std::string Culture::CurrentName() {
  if (InjectedName()) return *InjectedName();
  const char* lang = std::getenv("LANG");
  std::string name = lang ? lang : "";
  // Cuts the encoding and modifier, so "en_US.UTF-8" ends as "en-US". It comes before the test
  // below so that "C.UTF-8" counts as "C".
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return "";
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

// Passing nullopt removes the override and returns CurrentName to LANG.
void Culture::SetCurrentName(std::optional<std::string> name) { InjectedName() = std::move(name); }

}  // namespace engine
