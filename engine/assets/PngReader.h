#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

// The program's one PNG reader (decoded by SDL2_image, the decoder of every picture the game reads).
// Pixels of PNG bytes with `channels` (1 to 4) bytes each, top row first; empty, with both sizes 0, when the
// bytes do not decode.
std::vector<uint8_t> ReadPngPixels(std::string_view bytes, int channels, int* width, int* height);
// The picture's size from the head of PNG bytes (the first chunk is enough); false when they are no PNG.
bool ReadPngSize(std::string_view head, int* width, int* height);
// ReadPngPixels of a file; empty when it cannot be read.
std::vector<uint8_t> ReadPngFile(const std::string& file, int channels, int* width, int* height);
// The pixels of a surface SDL2_image decoded, as ReadPngPixels gives them; frees the surface (null: empty).
std::vector<uint8_t> TakeSurfacePixels(SDL_Surface* loaded, int channels, int* width, int* height);

}  // namespace engine
