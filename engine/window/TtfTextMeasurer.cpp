/*
 * Measures are taken from the font at a whole pixel size, then scaled to the exact style size.
 * Advances are cached per glyph; line height and ascent are asked of the font each time. If the
 * font is unavailable, fixed fractions of the size are returned.
 */
#include "engine/window/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include "engine/window/TtfFonts.h"

namespace engine {

TtfTextMeasurer::TtfTextMeasurer(std::shared_ptr<TtfFonts> fonts) : fonts_(std::move(fonts)) {}

float TtfTextMeasurer::Advance(char32_t cp, const TextStyle& style) {
  const int px = TtfFonts::PixelSize(style.size);
  // Style takes bits 0 and 1, the pixel size (at most 400) fits in bits 2 to 10, and the code
  // point starts at bit 16, so keys cannot collide.
  const uint64_t key = (static_cast<uint64_t>(cp) << 16) | (static_cast<uint64_t>(px) << 2) |
                       (style.bold ? 1u : 0u) | (style.italic ? 2u : 0u);
  auto it = advances_.find(key);
  if (it == advances_.end()) {
    int advance = -1;
    TTF_Font* font = fonts_->Get(px, style.bold, style.italic);
    if (!font || TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = -1;
    it = advances_.emplace(key, advance).first;
  }
  // Without the font the fixed measures stand in, so a missing file degrades instead of collapsing text.
  if (it->second < 0) return (cp < 0x300 ? 0.6f : 1.0f) * style.size;
  // At size 16.4 the glyph is measured at 16 pixels, so an advance of 10 becomes 10.25.
  return static_cast<float>(it->second) * style.size / static_cast<float>(px);
}

float TtfTextMeasurer::LineHeight(const TextStyle& style) {
  const int px = TtfFonts::PixelSize(style.size);
  TTF_Font* font = fonts_->Get(px, style.bold, style.italic);
  if (!font) return 1.2f * style.size;
  return static_cast<float>(TTF_FontLineSkip(font)) * style.size / static_cast<float>(px);
}

float TtfTextMeasurer::Ascent(const TextStyle& style) {
  const int px = TtfFonts::PixelSize(style.size);
  TTF_Font* font = fonts_->Get(px, style.bold, style.italic);
  if (!font) return style.size;
  return static_cast<float>(TTF_FontAscent(font)) * style.size / static_cast<float>(px);
}

}  // namespace engine
