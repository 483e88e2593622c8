#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 steps shared by the text helpers. A byte that does not start a valid sequence (overlong forms,
// surrogates and values past U+10FFFF included) is read as one unit of its own, so bad input passes
// through unchanged instead of being lost.
struct Utf8 {
  // Reads the code point at text[pos] and moves pos past it. Returns false (cp = the byte) for an invalid byte.
  static bool Next(std::string_view text, size_t& pos, char32_t& cp);
  static void Append(std::string& out, char32_t cp);
  // White space as Unicode defines it (category Zs, line and paragraph separators, the controls 9-13 and 0x85).
  static bool IsWhiteSpace(char32_t cp);
};

}  // namespace engine
