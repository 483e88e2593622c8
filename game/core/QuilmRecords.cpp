/*
 * Turns a language name into a two-letter code and orders two dotted version strings. Both are
 * pure functions that keep no state and answer odd input with a fallback instead of an error.
 */
#include "game/core/QuilmRecords.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/text/Culture.h"

namespace pruxa {

std::string QuilmLanguageCode(const std::string& language) {
  // The match is exact and case-sensitive, so "english" falls through to the final return. Hebrew
  // and Indonesian use IW and IN, the older ISO 639 codes.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 40> kCodes = {{
      {"Afrikaans", "AF"}, {"Arabic", "AR"}, {"Basque", "EU"}, {"Belarusian", "BY"}, {"Bulgarian", "BG"},
      {"Catalan", "CA"}, {"Chinese", "ZH"}, {"Czech", "CS"}, {"Danish", "DA"}, {"Dutch", "NL"},
      {"English", "EN"}, {"Estonian", "ET"}, {"Faroese", "FO"}, {"Finnish", "FI"}, {"French", "FR"},
      {"German", "DE"}, {"Greek", "EL"}, {"Hebrew", "IW"}, {"Hungarian", "HU"}, {"Icelandic", "IS"},
      {"Indonesian", "IN"}, {"Italian", "IT"}, {"Japanese", "JA"}, {"Korean", "KO"}, {"Latvian", "LV"},
      {"Lithuanian", "LT"}, {"Norwegian", "NO"}, {"Polish", "PL"}, {"Portuguese", "PT"}, {"Romanian", "RO"},
      {"Russian", "RU"}, {"Serbo-Croatian", "SH"}, {"Slovak", "SK"}, {"Slovenian", "SL"}, {"Spanish", "ES"},
      {"Swedish", "SV"}, {"Thai", "TH"}, {"Turkish", "TR"}, {"Ukrainian", "UK"}, {"Vietnamese", "VI"},
  }};
  for (const auto& [name, code] : kCodes)
    if (name == language) return std::string(code);
  return "EN";
}

int CompareAppVersions(const std::string& a, const std::string& b) {
  // Reads the part at pos and moves pos past its dot. The end is marked by size() + 1, because pos
  // == size() still means an empty last part, as after "1.".
  auto part = [](const std::string& text, size_t& pos) -> int64_t {
    if (pos > text.size()) return 0;
    size_t dot = text.find('.', pos);
    std::string_view piece = std::string_view(text).substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
    pos = dot == std::string::npos ? text.size() + 1 : dot + 1;
    return engine::Culture::ParseInt64(piece).value_or(0);
  };
  size_t pa = 0, pb = 0;
  // Runs until both texts are used up: "1.10" beats "1.9.3" since 10 > 9, and "1.2" equals
  // "1.2.0".
  while (pa <= a.size() || pb <= b.size()) {
    int64_t x = part(a, pa), y = part(b, pb);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace pruxa
