/*
 * Steps through UTF-8 text one code point at a time, encodes code points back to bytes and tells
 * which ones are white space.
 */
#include "engine/text/Utf8.h"

namespace engine {

bool Utf8::Next(std::string_view text, size_t& pos, char32_t& cp) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  // No bounds check here: the caller must make sure pos < text.size().
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    cp = b0;
    ++pos;
    return true;
  }
  // Stays 0 for a stray continuation byte (0x80-0xBF) or a byte of 0xF8 and above, which makes the
  // sequence invalid.
  int length = 0;
  char32_t value = 0, minimum = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, value = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, value = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, value = b0 & 0x07, minimum = 0x10000;
  }
  bool valid = length != 0 && pos + length <= text.size();
  // E2 82 AC builds 0x02, then 0x82, then 0x20AC. The length test above keeps these reads inside
  // text.
  for (int i = 1; valid && i < length; ++i) {
    const unsigned char b = byte(pos + i);
    valid = (b & 0xC0) == 0x80;
    value = (value << 6) | (b & 0x3F);
  }
  // minimum is the smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is
  // refused.
  valid = valid && value >= minimum && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
  if (!valid) {
    cp = b0;
    // Skips one byte, not the claimed length, so a good character right after a broken lead byte
    // is still decoded.
    ++pos;
    return false;
  }
  cp = value;
  pos += length;
  return true;
}

void Utf8::Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool Utf8::IsWhiteSpace(char32_t cp) {
  return cp == 0x20 || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

}  // namespace engine
