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

namespace engine {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& bottomUpPixels) {
  std::vector<uint8_t> out;
  if (width <= 0 || height <= 0 || bottomUpPixels.size() != static_cast<size_t>(width) * height) return out;
  static_assert(sizeof(Color32) == 4);
  // PNG rows run top to bottom: start at the last row and step back.
  const auto* last = reinterpret_cast<const uint8_t*>(bottomUpPixels.data() + static_cast<size_t>(width) * (height - 1));
  auto append = [](void* ctx, void* data, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx);
    const auto* bytes = static_cast<const uint8_t*>(data);
    v->insert(v->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &out, width, height, 4, last, -width * 4)) out.clear();
  return out;
}

}  // namespace engine
