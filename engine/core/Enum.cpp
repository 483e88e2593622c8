/*
 * Builds the name and value table of an enum from the source text of its member list, and looks
 * names and numbers up in it. Parse has to assign the same values as the compiler does, because
 * the lookups compare its results with real enum values. The names and values vectors run in
 * parallel, and searches go from the front, so the earliest declared match wins.
 */
#include "engine/core/Enum.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<int64_t> ParseInteger(std::string_view s) {
  s = Trim(s);
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  // A bare "0x" is too short for this branch, stays decimal and fails at the 'x'.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return std::nullopt;
  uint64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // The whole text must be consumed, so "5u" or "1 << 3" is refused instead of being read as 5 or
  // 1.
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
}

}  // namespace

EnumInfo EnumInfo::Parse(const char* typeName, const char* members) {
  EnumInfo info;
  std::string_view rest(members);
  int64_t next = 0;
  while (!rest.empty()) {
    size_t comma = rest.find(',');
    std::string_view item = Trim(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    // Skips the empty piece that a trailing comma can leave.
    if (item.empty()) continue;
    size_t eq = item.find('=');
    std::string_view name = Trim(item.substr(0, eq));
    // Without an initialiser a member follows the previous one: "A, B = 5, C, D = A, E" yields 0,
    // 5, 6, 0, 1.
    int64_t value = next;
    if (eq != std::string_view::npos) {
      std::string_view expr = Trim(item.substr(eq + 1));
      if (auto n = ParseInteger(expr)) {
        value = *n;
      } else {
        bool found = false;
        for (size_t i = 0; i < info.names.size(); ++i)
          if (info.names[i] == expr) {
            value = info.values[i];
            found = true;
          }
        if (!found) {
          // The compiler may accept expressions this parser cannot read. Stopping here prevents a
          // table that disagrees with the enum.
          std::fprintf(stderr, "ENGINE_ENUM %s: cannot read the value of %.*s\n", typeName,
                       static_cast<int>(item.size()), item.data());
          std::abort();
        }
      }
    }
    info.names.emplace_back(name);
    info.values.push_back(value);
    next = value + 1;
  }
  return info;
}

namespace detail {

std::string EnumNameOf(const EnumInfo& info, int64_t value) {
  for (size_t i = 0; i < info.values.size(); ++i)
    if (info.values[i] == value) return info.names[i];
  return std::to_string(value);
}

std::optional<int64_t> EnumParseName(const EnumInfo& info, std::string_view name, bool ignoreCase) {
  for (size_t i = 0; i < info.names.size(); ++i)
    if (info.names[i] == name) return info.values[i];
  // A second pass, so that an exact match wins even when an earlier name differs from it only in
  // case.
  if (ignoreCase)
    for (size_t i = 0; i < info.names.size(); ++i)
      if (EqualsIgnoreCase(info.names[i], name)) return info.values[i];
  return std::nullopt;
}

std::optional<int64_t> EnumParseNameOrNumber(const EnumInfo& info, std::string_view text, bool ignoreCase,
                                             bool definedOnly) {
  // Names are compared untrimmed but numbers are trimmed, so " 5 " is accepted while a member name
  // with spaces around it is not.
  if (auto v = EnumParseName(info, text, ignoreCase)) return v;
  std::string_view t = Trim(text);
  if (t.empty()) return std::nullopt;
  // Decimal only: hexadecimal or comma lists are not numbers here.
  size_t start = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  // A sign without digits is not a number.
  if (start == t.size()) return std::nullopt;
  for (size_t i = start; i < t.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
  auto n = ParseInteger(t);
  if (!n) return std::nullopt;
  if (definedOnly) {
    for (int64_t v : info.values)
      if (v == *n) return n;
    return std::nullopt;
  }
  // Without definedOnly the number is returned even if no member has that value.
  return n;
}

}  // namespace detail
}  // namespace engine
