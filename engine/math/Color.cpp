/*
 * Converts colours between floats and bytes and parses HTML-style colour text. FromHtml builds
 * byte channels from hex digits or takes them from the name table, then divides by 255 to give
 * floats. Text without a leading '#' is looked up only as a name, so bare hex digits give nullopt.
 */
#include "engine/math/Color.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower needs an unsigned char value or EOF, and a plain char may be negative.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

struct NamedColor {
  std::string_view name;
  Color32 value;
};

constexpr std::array<NamedColor, 12> kNamed{{
    {"white", {255, 255, 255, 255}},
    {"black", {0, 0, 0, 255}},
    {"red", {255, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
    {"cyan", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},
    {"clear", {0, 0, 0, 0}},
    {"orange", {255, 165, 0, 255}},
}};

}  // namespace

Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const NamedColor& named : kNamed) {
      if (EqualsIgnoreCase(text, named.name)) return Color(named.value);
    }
    return std::nullopt;
  }
  const std::string_view hex = text.substr(1);
  // Alpha starts at 255, so the three- and six-digit forms come out opaque.
  std::array<int, 4> channels{0, 0, 0, 255};
  if (hex.size() == 3 || hex.size() == 4) {
    // One digit a channel, doubled: #f80 is #ff8800.
    for (size_t i = 0; i < hex.size(); ++i) {
      const int d = HexDigit(hex[i]);
      if (d < 0) return std::nullopt;
      // Times 17 is d * 16 + d, the same digit in both halves: 8 gives 136, f gives 255.
      channels[i] = d * 17;
    }
  } else if (hex.size() == 6 || hex.size() == 8) {
    for (size_t i = 0; i < hex.size(); i += 2) {
      // The length is 6 or 8 here, so i + 1 stays in range.
      const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[i / 2] = hi * 16 + lo;
    }
  } else {
    return std::nullopt;
  }
  return Color(Color32(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                       static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3])));
}

}  // namespace engine
