#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// What a material or sprite samples: a size in pixels.
class Texture : public Object {
 public:
  Texture(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

 protected:
  int width_;
  int height_;
};

// A CPU-side RGBA image; Apply() marks it for upload (the GL backend compares ApplyCount with what it uploaded).
class Texture2D : public Texture {
  ENGINE_TYPE(Texture2D)
 public:
  // Sizes below 1 are raised to 1; pixels start transparent black.
  Texture2D(int width, int height);

  Color32 GetPixel(int x, int y) const;   // clamped to the edges
  void SetPixel(int x, int y, Color32 c);  // outside the image: ignored
  const std::vector<Color32>& Pixels() const { return pixels_; }
  void SetPixels(std::vector<Color32> pixels);  // row by row from the bottom; must hold Width() * Height()

  // Copies `source` (pixels, bottom-left origin) from the active render texture, or the screen when none is
  // active, to (destX, destY). Headless there is no picture: the copied area takes the source's clear colour.
  void ReadPixels(Rect source, int destX, int destY);
  void Apply() { ++applyCount_; }
  std::vector<uint8_t> EncodeToPng() const;
  int ApplyCount() const { return applyCount_; }

 private:
  std::vector<Color32> pixels_;
  int applyCount_ = 0;
};

}  // namespace engine
