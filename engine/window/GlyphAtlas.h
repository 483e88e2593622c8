#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class TtfFonts;

// Glyphs rendered once by SDL2_ttf into shared textures (white, coverage in alpha), looked up by code point,
// pixel size and style. Needs a current GL context.
class GlyphAtlas {
 public:
  struct Glyph {
    unsigned texture = 0;
    Rect uv;                 // bottom-up, as the batch takes it
    int width = 0, height = 0;
    int left = 0;            // from the pen to the bitmap's left edge
    int top = 0;             // from the baseline up to the bitmap's top edge
  };

  explicit GlyphAtlas(std::shared_ptr<TtfFonts> fonts);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Null for white space, a glyph the font cannot render, or no font.
  const Glyph* Get(char32_t cp, int pixels, bool bold, bool italic);
  // Between frames: drops every glyph once the pages outgrow their budget, so a long run cannot exhaust memory.
  void Trim();
  int Pages() const { return static_cast<int>(pages_.size()); }
  // Every page keeps a white patch here, so flat quads can share a draw call with the text around them.
  bool IsPage(unsigned texture) const;
  static Rect WhiteUv();

  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 8;

 private:
  struct Page {
    unsigned texture = 0;
    int x = 0, y = 0, shelf = 0;  // the open shelf's pen and height
  };
  bool Place(int w, int h, int* page, int* x, int* y);
  void Clear();

  std::shared_ptr<TtfFonts> fonts_;
  std::vector<Page> pages_;
  std::unordered_map<uint64_t, std::unique_ptr<Glyph>> glyphs_;  // null entries: nothing to draw
};

}  // namespace engine
