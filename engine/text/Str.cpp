/*
 * String helpers that work either on raw bytes (split, replace, escape) or code point by code
 * point through Utf8::Next (trimming, counting, reversing). The trimming functions return views
 * into the caller's text, so that text must outlive them; the others build new strings. Case
 * conversion is passed on to Culture.
 */
#include "engine/text/Str.h"

#include <algorithm>

#include "engine/text/Culture.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Length of the white-space prefix of `text`.
size_t LeadingWhite(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t next = pos;
    char32_t cp;
    // A sequence that does not decode ends the prefix, so malformed bytes are not trimmed away.
    if (!Utf8::Next(text, next, cp) || !Utf8::IsWhiteSpace(cp)) break;
    pos = next;
  }
  return pos;
}

// Start of the white-space suffix of `text`.
size_t TrailingWhite(std::string_view text) {
  size_t end = text.size();
  while (end > 0) {
    // Steps back over at most three continuation bytes to the lead byte: for U+3000 (E3 80 80)
    // start moves from the last 80 to E3.
    size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    size_t pos = start;
    char32_t cp;
    // The decoded character must end exactly at end; otherwise the bytes found are not one whole
    // character and trimming stops.
    if (!Utf8::Next(text, pos, cp) || pos != end || !Utf8::IsWhiteSpace(cp)) break;
    end = start;
  }
  return end;
}

}  // namespace

std::vector<std::string> Str::Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Str::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at start again and again without advancing.
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == text.npos) break;
    pieces.emplace_back(text.substr(start, at - start));
    // Matches do not overlap: "aaa" split by "aa" gives "" and "a".
    start = at + separator.size();
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string_view Str::TrimStart(std::string_view text) { return text.substr(LeadingWhite(text)); }
std::string_view Str::TrimEnd(std::string_view text) { return text.substr(0, TrailingWhite(text)); }
std::string_view Str::Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }
// Empty text counts as white space, since both sides are 0.
bool Str::IsNullOrWhiteSpace(std::string_view text) { return LeadingWhite(text) == text.size(); }

std::string Str::Replace(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(from, start);
    if (at == text.npos) break;
    out.append(text, start, at - start).append(to);
    // The search goes on in the source after the match, so inserted text is not searched again and
    // replacing "a" by "aa" ends.
    start = at + from.size();
  }
  out.append(text, start);
  return out;
}

size_t Str::Utf16Length(std::string_view text) {
  size_t units = 0, pos = 0;
  while (pos < text.size()) {
    char32_t cp;
    // The result is ignored, so the loop relies on Next advancing pos and setting cp for malformed
    // bytes too.
    Utf8::Next(text, pos, cp);
    units += cp >= 0x10000 ? 2 : 1;
  }
  return units;
}

// Works on code points, not on visible characters: "e" followed by a combining accent comes out
// with the accent first.
std::string Str::ReverseCodePoints(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    char32_t cp;
    Utf8::Next(text, pos, cp);
    pieces.push_back(text.substr(start, pos - start));
  }
  std::string out;
  out.reserve(text.size());
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out += *it;
  return out;
}

std::string Str::UrlEscape(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    // A plain char may be negative, which would make the table index below negative. "é" (C3 A9)
    // becomes "%C3%A9".
    const unsigned char c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += ch;
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Str::ToLower(std::string_view text) { return Culture::ToLowerInvariant(text); }
std::string Str::ToUpper(std::string_view text) { return Culture::ToUpperInvariant(text); }

}  // namespace engine
