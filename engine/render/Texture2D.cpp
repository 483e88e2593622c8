/*
 * Stores an image as one array of rows, bottom row first, so pixel (x, y) lies at y * width + x.
 * That arithmetic relies on the array holding exactly width * height pixels, which the constructor
 * sets up and SetPixels preserves by refusing other lengths. Writes don't raise ApplyCount; the
 * caller does that with Apply once its changes are complete.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Texture::Texture(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

Texture2D::Texture2D(int width, int height)
    : Texture(width, height), pixels_(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0)) {}

Color32 Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // The cast comes first so that the product is computed in size_t rather than int.
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Error("Texture2D.SetPixels: " + std::to_string(pixels.size()) + " pixels for a " + std::to_string(width_) +
                   "x" + std::to_string(height_) + " texture",
               Name());
    return;
  }
  pixels_ = std::move(pixels);
}

std::vector<uint8_t> Texture2D::EncodeToPng() const { return EncodePng(width_, height_, pixels_); }

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
  RenderTexture* from = RenderTexture::Active();
  const int srcW = from ? from->Width() : Screen::Width();
  const int srcH = from ? from->Height() : Screen::Height();
  // Only the part of the source rectangle that lies on the source is copied.
  const int x0 = std::max(0, static_cast<int>(std::floor(source.x)));
  // Rounds outwards, so a partly covered pixel counts whole: a range from 1.2 to 4.5 takes pixels
  // 1 to 4.
  const int y0 = std::max(0, static_cast<int>(std::floor(source.y)));
  const int x1 = std::min(srcW, static_cast<int>(std::ceil(source.XMax())));
  const int y1 = std::min(srcH, static_cast<int>(std::ceil(source.YMax())));
  const Color32 fill(RenderSystem::Current().ClearColorOf(from));
  // The clipped area starts at the destination itself: a source from x = -3 with width 10 fills 7
  // columns from destX, not from destX + 3. SetPixel drops whatever falls outside this image.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) SetPixel(destX + (x - x0), destY + (y - y0), fill);
}

}  // namespace engine
