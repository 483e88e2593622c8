#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// String helpers over UTF-8 text. Matching is ordinal (byte for byte) unless a name says otherwise.
class Str {
 public:
  // Every piece is kept, empty ones included: Split("a,,b", ',') gives "a", "", "b".
  static std::vector<std::string> Split(std::string_view text, char separator);
  // An empty separator gives the whole text as one piece.
  static std::vector<std::string> Split(std::string_view text, std::string_view separator);
  // Unicode white space.
  static std::string_view Trim(std::string_view text);
  static std::string_view TrimStart(std::string_view text);
  static std::string_view TrimEnd(std::string_view text);
  static bool IsNullOrWhiteSpace(std::string_view text);

  template <class Range>
  static std::string Join(std::string_view separator, const Range& parts) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
      if (!first) out += separator;
      out += std::string_view(part);
      first = false;
    }
    return out;
  }
  // Every occurrence, left to right; an empty `from` leaves the text unchanged.
  static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
  static bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
  static bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
  static bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

  // UTF-16 code units of the text (characters past U+FFFF count two; a stray byte counts one).
  static size_t Utf16Length(std::string_view text);
  // Code points in reverse order; a multi-byte character stays whole.
  static std::string ReverseCodePoints(std::string_view text);
  // RFC 3986 unreserved characters kept, every other byte "%XX" in upper case (space is "%20").
  static std::string UrlEscape(std::string_view text);
  // Invariant case rules (see Culture).
  static std::string ToLower(std::string_view text);
  static std::string ToUpper(std::string_view text);
};

}  // namespace engine
