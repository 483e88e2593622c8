/*
 * Packs rendered glyph bitmaps into square textures and hands out pointers to their texture, UV
 * rectangle and metrics. Get looks a glyph up by a packed key and, on a miss, renders it, asks
 * Place for room and uploads the pixels there. Place fills only the newest page, in left-to-right
 * shelves, and opens another page when that one is full. Pointers from Get stay valid until the
 * pages are cleared, so Trim must not run while a frame still uses them.
 */
#include "engine/window/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/window/Gl.h"
#include "engine/window/TtfFonts.h"
#include "engine/window/UiTexture.h"

namespace engine {

namespace {

constexpr int kPadding = 1;  // keeps linear filtering from bleeding in a neighbour
constexpr int kWhite = 4;    // the white patch's side, sampled only at its centre

bool Blank(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0 || cp < 0x20; }

}  // namespace

GlyphAtlas::GlyphAtlas(std::shared_ptr<TtfFonts> fonts) : fonts_(std::move(fonts)) {}

GlyphAtlas::~GlyphAtlas() { Clear(); }

// Also runs from the destructor, so a GL context must still be current then.
void GlyphAtlas::Clear() {
  for (Page& p : pages_) glDeleteTextures(1, &p.texture);
  pages_.clear();
  glyphs_.clear();
}

bool GlyphAtlas::IsPage(unsigned texture) const {
  return texture && std::any_of(pages_.begin(), pages_.end(), [&](const Page& p) { return p.texture == texture; });
}

// The centre of the 4-pixel patch is 2 / 1024. The zero size puts every corner on that point,
// where linear filtering reads only white texels.
Rect GlyphAtlas::WhiteUv() {
  const float c = (kWhite * 0.5f) / kPageSize;
  return {c, c, 0, 0};
}

void GlyphAtlas::Trim() {
  if (Pages() > kMaxPages) Clear();
}

// Finds room for a w by h bitmap and returns its page index and top-left texel. The size check
// reserves the white patch's column, so a bitmap that passes always fits on a fresh page: at most
// 1018 wide and 1023 high.
bool GlyphAtlas::Place(int w, int h, int* page, int* x, int* y) {
  if (w + kWhite + 2 * kPadding > kPageSize || h + kPadding > kPageSize) return false;
  if (!pages_.empty()) {
    Page& p = pages_.back();
    if (p.x + w + kPadding > kPageSize) {  // next shelf
      p.y += p.shelf;
      p.x = 0;
      p.shelf = 0;
    }
    // The open shelf has nothing below it yet, so a taller bitmap may still join it and raise its
    // height.
    if (p.y + h + kPadding <= kPageSize) {
      *page = Pages() - 1;
      *x = p.x;
      *y = p.y;
      p.x += w + kPadding;
      p.shelf = std::max(p.shelf, h + kPadding);
      return true;
    }
  }
  Page p;
  p.texture = CreateUiTexture();
  std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
  for (int row = 0; row < kWhite; ++row)
    std::fill_n(clear.begin() + static_cast<std::ptrdiff_t>(row) * kPageSize * 4, kWhite * 4, uint8_t{255});
  // The upload goes to the bound texture, so it relies on CreateUiTexture leaving the new one
  // bound.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  *x = kWhite + kPadding;
  *y = 0;
  p.x = *x + w + kPadding;
  // The first shelf is at least as high as the patch plus padding, so later shelves can start at x
  // = 0 without covering it.
  p.shelf = std::max(h, kWhite) + kPadding;
  pages_.push_back(p);
  *page = Pages() - 1;
  return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(char32_t cp, int pixels, bool bold, bool italic) {
  // Style takes the two low bits and size the next 14, so pixels must stay below 16384 to keep
  // clear of the code point.
  const uint64_t key = (static_cast<uint64_t>(cp) << 16) | (static_cast<uint64_t>(pixels) << 2) | (bold ? 1u : 0u) |
                       (italic ? 2u : 0u);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second.get();
  // The null entry goes in first, so each early return below leaves it behind and the failure is
  // not tried again until Clear.
  std::unique_ptr<Glyph>& slot = glyphs_[key];
  TTF_Font* font = Blank(cp) ? nullptr : fonts_->Get(pixels, bold, italic);
  if (!font) return nullptr;
  int minX = 0;
  if (TTF_GlyphMetrics32(font, cp, &minX, nullptr, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
  if (!rendered) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  int page = 0, x = 0, y = 0;
  if (rgba->w > 0 && rgba->h > 0 && Place(rgba->w, rgba->h, &page, &x, &y)) {
    auto g = std::make_unique<Glyph>();
    g->texture = pages_[static_cast<size_t>(page)].texture;
    g->width = rgba->w;
    g->height = rgba->h;
    // A one-glyph render starts at the pen, or at the glyph's left edge when it reaches behind the pen.
    g->left = std::min(0, minX);
    g->top = TTF_FontAscent(font);
    glBindTexture(GL_TEXTURE_2D, g->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL counts row length in pixels and pitch is in bytes, four per pixel. It is reset to 0
    // afterwards because the setting would affect later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, rgba->w, rgba->h, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Surface rows run top-down into rising texture rows: the bitmap's bottom is at the larger v.
    const float s = static_cast<float>(kPageSize);
    g->uv = Rect(static_cast<float>(x) / s, static_cast<float>(y + rgba->h) / s, static_cast<float>(rgba->w) / s,
                 -static_cast<float>(rgba->h) / s);
    slot = std::move(g);
  }
  SDL_FreeSurface(rgba);
  return slot.get();
}

}  // namespace engine
