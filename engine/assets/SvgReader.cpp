#include "engine/assets/SvgReader.h"

#include "engine/assets/PngReader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace engine {

std::vector<uint8_t> ReadSvgPixels(std::string_view svg, int width, int height, int* outWidth, int* outHeight) {
  *outWidth = *outHeight = 0;
  // The parser takes anything as an empty picture: a file without its root element is broken, not blank.
  if (width <= 0 || height <= 0 || svg.find("<svg") == std::string_view::npos ||
      svg.find("</svg>") == std::string_view::npos)
    return {};
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  return TakeSurfacePixels(loaded, 4, outWidth, outHeight);
}

}  // namespace engine
