/*
 * Turns PNG bytes into tightly packed pixel rows with the channel count the caller asks for.
 * ReadPngFile passes a file's bytes to ReadPngPixels, which decodes them into a surface and hands
 * that to TakeSurfacePixels for conversion and freeing. ReadPngSize reads the header alone and
 * decodes nothing. Both sizes are zeroed first, so a failure leaves them at 0.
 */
#include "engine/assets/PngReader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Big-endian 32-bit value at `at`.
uint32_t Be32(std::string_view b, size_t at) {
  // The casts to uint8_t stop a signed char from spreading its sign bit over the higher bytes; 00
  // 00 01 2C gives 300. The caller must make sure that four bytes exist at `at`.
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3]));
}

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

}  // namespace

std::vector<uint8_t> TakeSurfacePixels(SDL_Surface* loaded, int channels, int* width, int* height) {
  *width = *height = 0;
  if (!loaded) return {};
  // ABGR8888 is R, G, B, A in memory on every byte order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  // Freed before the conversion is checked, so the caller's surface is gone on either outcome.
  SDL_FreeSurface(loaded);
  if (!rgba) return {};
  const int w = rgba->w, h = rgba->h;
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(channels));
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y) {
    // Source rows lie pitch bytes apart, which may exceed w * 4; output rows have no padding.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
    uint8_t* to = out.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * static_cast<size_t>(channels);
    for (int x = 0; x < w; ++x, row += 4, to += channels) {
      if (channels >= 3) {
        for (int c = 0; c < channels; ++c) to[c] = row[c];
      } else {  // grey as the luminance, and alpha for two channels
        // The weights add up to 256, so the shift by 8 keeps white at 255: 255 * 256 >> 8.
        to[0] = static_cast<uint8_t>((row[0] * 77 + row[1] * 150 + row[2] * 29) >> 8);
        if (channels == 2) to[1] = row[3];
      }
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  *width = w;
  *height = h;
  return out;
}

std::vector<uint8_t> ReadPngPixels(std::string_view bytes, int channels, int* width, int* height) {
  *width = *height = 0;
  if (channels < 1 || channels > 4 || bytes.size() < 8 || bytes.substr(0, 8) != std::string_view(kSignature, 8)) return {};
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  return TakeSurfacePixels(loaded, channels, width, height);
}

bool ReadPngSize(std::string_view head, int* width, int* height) {
  *width = *height = 0;
  // The signature, then the header chunk: its length, "IHDR", width and height.
  if (head.size() < 24 || head.substr(0, 8) != std::string_view(kSignature, 8) || head.substr(12, 4) != "IHDR") return false;
  // Width starts at 8 + 4 + 4 = 16 and height ends at 24, the least size accepted above.
  const uint32_t w = Be32(head, 16), h = Be32(head, 20);
  if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

std::vector<uint8_t> ReadPngFile(const std::string& file, int channels, int* width, int* height) {
  *width = *height = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ReadPngPixels(bytes, channels, width, height);
}

}  // namespace engine
