#pragma once

#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The UI font (Chinese and Latin) opened through SDL2_ttf once per pixel size and style.
class TtfFonts {
 public:
  TtfFonts();
  ~TtfFonts();
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;

  // False when no font file opens; nothing can be measured or drawn then.
  bool Usable() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  // The font at `pixels` (clamped to 1..kMaxPixels); null when it cannot be opened.
  TTF_Font* Get(int pixels, bool bold, bool italic);
  // The whole pixel size a style of `size` pixels is rasterised at.
  static int PixelSize(float size);

  static constexpr int kMaxPixels = 400;

 private:
  static int Key(int pixels, bool bold, bool italic) { return pixels * 4 + (bold ? 1 : 0) + (italic ? 2 : 0); }

  std::string path_;
  std::unordered_map<int, TTF_Font*> fonts_;
};

}  // namespace engine
