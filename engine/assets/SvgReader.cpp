#include "engine/assets/SvgReader.h"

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
  if (!loaded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return {};
  const int w = rgba->w, h = rgba->h;
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y)
    SDL_memcpy(out.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4,
               static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
               static_cast<size_t>(w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  *outWidth = w;
  *outHeight = h;
  return out;
}

}  // namespace engine
