/*
 * Turns a composite format string and typed arguments into text. FormatList scans for braces,
 * ParsePlaceholder splits a placeholder into index, alignment and spec, FormatArg::Render picks a
 * renderer by the type held, and AppendAligned pads the result. The numeric renderers share
 * ParseNumericSpec and leave decimals and grouping to Culture, so the device culture has no say in
 * them. Nothing is kept between calls.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <optional>

#include "engine/text/Culture.h"
#include "engine/text/Str.h"

namespace engine {
namespace {

// Wider fields than this are refused as malformed, so a hostile format cannot ask for gigabytes.
constexpr int MaxWidth = 1'000'000;
constexpr int DefaultDecimals = 2;

// A standard numeric specifier: one letter and an optional precision ("F2", "n", "D8").
struct NumericSpec {
  char kind = 0;  // upper-case letter, 0 for none
  // -1 means no digits were given: F and N then use DefaultDecimals and D pads nothing. An
  // explicit 0 is different, so "F0" prints no decimals.
  int precision = -1;
};

// An empty spec is valid and gives kind 0, while nullopt marks an unknown one; the number
// renderers print the plain form for both.
std::optional<NumericSpec> ParseNumericSpec(std::string_view spec) {
  NumericSpec s;
  if (spec.empty()) return s;
  const char k = spec[0] >= 'a' && spec[0] <= 'z' ? static_cast<char>(spec[0] - 32) : spec[0];
  if (k != 'F' && k != 'N' && k != 'D') return std::nullopt;
  s.kind = k;
  if (spec.size() > 1) {
    // Two precision digits at most, so p stays within 99; "D100" is refused and the number prints
    // plain.
    if (spec.size() > 3) return std::nullopt;
    int p = 0;
    for (const char c : spec.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      p = p * 10 + (c - '0');
    }
    s.precision = p;
  }
  return s;
}

std::string PadDigits(int64_t value, int width) {
  // Negating as unsigned also covers INT64_MIN, whose magnitude does not fit in int64_t.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  // The sign is not counted in the width: -5 with width 3 gives "-005".
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

std::string RenderSigned(int64_t v, std::string_view specText) {
  const auto spec = ParseNumericSpec(specText);
  if (!spec || spec->kind == 0) return std::to_string(v);
  const int decimals = spec->precision < 0 ? DefaultDecimals : spec->precision;
  switch (spec->kind) {
    case 'F': return Culture::FormatFixed(v, decimals);
    case 'N': return Culture::FormatGrouped(v, decimals);
    default: return PadDigits(v, std::max(spec->precision, 0));
  }
}

std::string RenderUnsigned(uint64_t v, std::string_view specText) {
  // Values that fit int64_t take the signed path and so get F and N too; larger ones print bare
  // digits under those.
  if (v <= static_cast<uint64_t>(INT64_MAX)) return RenderSigned(static_cast<int64_t>(v), specText);
  // Past int64 only the plain and zero-padded forms are exact.
  std::string digits = std::to_string(v);
  const auto spec = ParseNumericSpec(specText);
  if (spec && spec->kind == 'D' && spec->precision > static_cast<int>(digits.size()))
    digits.insert(0, spec->precision - digits.size(), '0');
  return digits;
}

// T stays float or double so that the matching Culture overload runs; a float widened first would
// be rounded at 15 significant digits instead of 7 and show its binary error.
template <class T>
std::string RenderReal(T v, std::string_view specText) {
  const auto spec = ParseNumericSpec(specText);
  // D is for integers, so 1.5 under "D3" still prints "1.5".
  if (!spec || spec->kind == 0 || spec->kind == 'D') return Culture::ToString(v);
  const int decimals = spec->precision < 0 ? DefaultDecimals : spec->precision;
  return spec->kind == 'F' ? Culture::FormatFixed(v, decimals) : Culture::FormatGrouped(v, decimals);
}

template <class V>
std::string RenderVector(const V& v, std::string_view spec, int size) {
  // Only an empty spec becomes two decimals; one that does not parse reaches RenderReal as it is
  // and prints each component in plain form.
  const std::string_view s = spec.empty() ? "F2" : spec;
  std::string out = "(";
  for (int i = 0; i < size; ++i) {
    if (i > 0) out += ", ";
    out += RenderReal(v[i], s);
  }
  return out + ")";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view f, size_t& i) {
  while (i < f.size() && f[i] == ' ') ++i;
}

// Reads decimal digits below MaxWidth; false when there are none or too many.
bool ReadInt(std::string_view f, size_t& i, int& out) {
  if (i >= f.size() || !IsDigit(f[i])) return false;
  int64_t v = 0;
  while (i < f.size() && IsDigit(f[i])) {
    v = v * 10 + (f[i++] - '0');
    // Checked at each digit, so v never passes 9,999,999 and a long run of digits cannot overflow
    // it. On this failure i has already moved, but out is untouched.
    if (v >= MaxWidth) return false;
  }
  out = static_cast<int>(v);
  return true;
}

struct Placeholder {
  int index = 0;
  // Positive pads on the left, negative on the right, 0 not at all.
  int align = 0;
  // A view into the format string, so it must be used while that string lives.
  std::string_view spec;
  size_t end = 0;  // one past the closing brace
};

// The placeholder whose '{' is at f[start], or nullopt when it is malformed.
std::optional<Placeholder> ParsePlaceholder(std::string_view f, size_t start) {
  Placeholder p;
  size_t i = start + 1;
  // The index must touch the brace: "{ 0}" is malformed, though "{0 }" is accepted.
  if (!ReadInt(f, i, p.index)) return std::nullopt;
  SkipSpaces(f, i);
  if (i < f.size() && f[i] == ',') {
    ++i;
    SkipSpaces(f, i);
    const bool negative = i < f.size() && f[i] == '-';
    if (negative) ++i;
    // The minus must touch its digits too, so "{0,- 8}" is malformed while "{0, -8}" gives -8.
    if (!ReadInt(f, i, p.align)) return std::nullopt;
    if (negative) p.align = -p.align;
    SkipSpaces(f, i);
  }
  if (i < f.size() && f[i] == ':') {
    // The spec runs to the next brace of either kind and keeps its spaces and colons, which date
    // patterns need; meeting '{' first makes the placeholder malformed.
    const size_t close = f.find_first_of("{}", i + 1);
    if (close == f.npos || f[close] != '}') return std::nullopt;
    p.spec = f.substr(i + 1, close - i - 1);
    i = close;
  }
  // Refuses a format that ends early, such as "{0", and stray text, as in "{0x}".
  if (i >= f.size() || f[i] != '}') return std::nullopt;
  p.end = i + 1;
  return p;
}

void AppendAligned(std::string& out, const std::string& text, int align) {
  const size_t width = static_cast<size_t>(align < 0 ? -align : align);
  const size_t length = Str::Utf16Length(text);
  // Text wider than the field is kept whole, and the test stops the unsigned subtraction from
  // wrapping. "ab" with align 5 gets three spaces before it, with -5 three after.
  const size_t pad = width > length ? width - length : 0;
  if (align > 0) out.append(pad, ' ');
  out += text;
  if (align < 0) out.append(pad, ' ');
}

}  // namespace

std::string FormatArg::Render(std::string_view spec) const {
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // bool, char, text and TimeSpan ignore the spec, so "{0:F2}" leaves a string unchanged.
        if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
        else if constexpr (std::is_same_v<T, char>) return std::string(1, v);
        else if constexpr (std::is_same_v<T, int64_t>) return RenderSigned(v, spec);
        else if constexpr (std::is_same_v<T, uint64_t>) return RenderUnsigned(v, spec);
        else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return RenderReal(v, spec);
        else if constexpr (std::is_same_v<T, std::string_view>) return std::string(v);
        else if constexpr (std::is_same_v<T, Vector2>) return RenderVector(v, spec, 2);
        else if constexpr (std::is_same_v<T, Vector3>) return RenderVector(v, spec, 3);
        else if constexpr (std::is_same_v<T, DateTime>) return spec.empty() ? v.ToInvariantString() : v.ToString(spec);
        else if constexpr (std::is_same_v<T, TimeSpan>) return v.ToString();
        else {
          // An enum prints its name under every spec but D: a value of 3 under "D2" gives "03".
          const auto numeric = ParseNumericSpec(spec);
          return numeric && numeric->kind == 'D' ? RenderSigned(v.value, spec) : v.name;
        }
      },
      value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  size_t i = 0;
  while (i < format.size()) {
    const size_t brace = format.find_first_of("{}", i);
    if (brace == format.npos) {
      out.append(format, i);
      break;
    }
    out.append(format, i, brace - i);
    const char c = format[brace];
    // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and "{{{0}}}" gives
    // the argument inside braces.
    if (brace + 1 < format.size() && format[brace + 1] == c) {
      out += c;
      i = brace + 2;
      continue;
    }
    const auto p = c == '{' ? ParsePlaceholder(format, brace) : std::nullopt;
    if (!p || p->index >= static_cast<int>(args.size())) {
      // Copied as written: a lone brace, or the whole placeholder that has no argument.
      const size_t end = p ? p->end : brace + 1;
      out.append(format, brace, end - brace);
      i = end;
      continue;
    }
    AppendAligned(out, args[p->index].Render(p->spec), p->align);
    // Scanning resumes after the placeholder in the format, not in the rendered text, so braces
    // inside an argument come out as they are.
    i = p->end;
  }
  return out;
}

}  // namespace engine
