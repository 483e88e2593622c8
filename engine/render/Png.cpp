/*
 * Converts between PNG bytes and pixel arrays that start at the bottom row, and registers loaders
 * for "png" files. A load reads the file, decodes it, flips the rows and fills a texture; the
 * sprite loader wraps that same texture. Failures come back as an empty vector or a null pointer,
 * and the file loader also logs which picture failed.
 */
#include "engine/render/Png.h"

#include <cstring>

// Static, so a second user of the writer elsewhere cannot clash with these symbols.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <memory>
#include <string>

#include "engine/assets/PngReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& bottomUpPixels) {
  std::vector<uint8_t> out;
  // The pointer arithmetic below relies on this check: a 4 x 3 image must bring exactly 12 pixels.
  if (width <= 0 || height <= 0 || bottomUpPixels.size() != static_cast<size_t>(width) * height) return out;
  // The pixels are handed over as raw bytes, four to a pixel with no padding.
  static_assert(sizeof(Color32) == 4);
  // PNG rows run top to bottom: start at the last row and step back.
  const auto* last = reinterpret_cast<const uint8_t*>(bottomUpPixels.data() + static_cast<size_t>(width) * (height - 1));
  // Receives the output in pieces. It captures nothing so that it can convert to a plain function
  // pointer; the vector arrives through ctx.
  auto append = [](void* ctx, void* data, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx);
    const auto* bytes = static_cast<const uint8_t*>(data);
    v->insert(v->end(), bytes, bytes + size);
  };
  // The negative stride walks upwards through memory: at 4 x 3 it starts at pixel 8 and steps back
  // 16 bytes per row. A failed write may leave partial output, hence the clear.
  if (!stbi_write_png_to_func(append, &out, width, height, 4, last, -width * 4)) out.clear();
  return out;
}

std::vector<Color32> DecodePng(std::string_view bytes, int* width, int* height) {
  *width = *height = 0;
  int w = 0, h = 0;
  const std::vector<uint8_t> pixels = ReadPngPixels(bytes, 4, &w, &h);
  if (pixels.empty()) return {};
  // Sizes are widened before multiplying to avoid int overflow. With h = 3, file row 0 lands in
  // row 2.
  std::vector<Color32> out(static_cast<size_t>(w) * static_cast<size_t>(h));
  // PNG rows run top to bottom; textures start at the bottom row.
  for (int y = 0; y < h; ++y)
    std::memcpy(out.data() + static_cast<size_t>(h - 1 - y) * w, pixels.data() + static_cast<size_t>(y) * w * 4,
                static_cast<size_t>(w) * 4);
  *width = w;
  *height = h;
  return out;
}

namespace {

std::unique_ptr<Texture2D> ReadTexture(const std::string& file) {
  std::string bytes;
  if (!Resources::ReadFile(file, bytes)) {
    Log::Error("Cannot read picture " + file);
    return nullptr;
  }
  int w = 0, h = 0;
  std::vector<Color32> pixels = DecodePng(bytes, &w, &h);
  if (pixels.empty()) {
    Log::Error("Picture " + file + " is not a PNG image");
    return nullptr;
  }
  auto texture = std::make_unique<Texture2D>(w, h);
  texture->SetPixels(std::move(pixels));
  texture->Apply();
  return texture;
}

}  // namespace

void RegisterPngFileTypes() {
  Resources::RegisterFileType<Texture2D>("png", [](const std::string& file) { return ReadTexture(file); });
  Resources::RegisterFileType<Sprite>("png", [](const std::string& file) -> std::unique_ptr<Sprite> {
    std::shared_ptr<Texture2D> texture = ReadTexture(file);
    // ReadTexture has already logged the reason.
    if (!texture) return nullptr;
    // Measured before the texture pointer is moved into the handle, after which it is null.
    const Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return std::make_unique<Sprite>(AssetHandle<Texture2D>(std::move(texture)), whole);
  });
}

}  // namespace engine
