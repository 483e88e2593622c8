/*
 * The constructor settles on the first font file that opens, and Get then opens that file once for
 * each size and style asked for. The map owns the fonts, so returned pointers last only as long as
 * this object.
 */
#include "engine/window/TtfFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Chinese and Latin first, then a Latin-only fallback.
const char* const kFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

}  // namespace

TtfFonts::TtfFonts() {
  if (!TTF_WasInit() && TTF_Init() != 0) return;
  for (const char* path : kFonts)
    if (TTF_Font* probe = TTF_OpenFont(path, 16)) {
      path_ = path;
      // The probe is kept as the plain 16-pixel font.
      fonts_.emplace(Key(16, false, false), probe);
      break;
    }
}

TtfFonts::~TtfFonts() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

int TtfFonts::PixelSize(float size) {
  if (!std::isfinite(size)) return 1;
  // Capping before rounding keeps huge sizes within int range; 0.3 rounds to 0 and is raised to 1.
  return std::clamp(static_cast<int>(std::lround(std::min(size, static_cast<float>(kMaxPixels)))), 1, kMaxPixels);
}

TTF_Font* TtfFonts::Get(int pixels, bool bold, bool italic) {
  if (!Usable()) return nullptr;
  pixels = std::clamp(pixels, 1, kMaxPixels);
  const int key = Key(pixels, bold, italic);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // SDL2_ttf's point sizes are pixels at its default 72 dpi.
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixels);
  if (font) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  // A null is stored too, so a failed size is not retried.
  fonts_.emplace(key, font);
  return font;
}

}  // namespace engine
