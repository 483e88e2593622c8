#include "engine/assets/PngReader.h"

#include <fstream>
#include <iterator>

// The decoder's inlined code warns where it is used, not where it is included, so this file keeps the waiver.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Static: its symbols stay inside this file; everyone else reads PNGs through the functions below.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

std::vector<uint8_t> ReadPngPixels(std::string_view bytes, int channels, int* width, int* height) {
  *width = *height = 0;
  if (channels < 1 || channels > 4) return {};
  int w = 0, h = 0, inFile = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                          &w, &h, &inFile, channels);
  if (!pixels) return {};
  std::vector<uint8_t> out(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(channels));
  stbi_image_free(pixels);
  *width = w;
  *height = h;
  return out;
}

bool ReadPngSize(std::string_view head, int* width, int* height) {
  int channels = 0;
  *width = *height = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(head.data()), static_cast<int>(head.size()), width, height,
                             &channels))
    return false;
  return *width > 0 && *height > 0;
}

std::vector<uint8_t> ReadPngFile(const std::string& file, int channels, int* width, int* height) {
  *width = *height = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ReadPngPixels(bytes, channels, width, height);
}

}  // namespace engine
