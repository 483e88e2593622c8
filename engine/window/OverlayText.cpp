/*
 * Turns short strings into textures once and draws them as tinted quads through the batch.
 * DrawCentred gets its label from LabelOf, which renders and uploads on the first request and
 * afterwards answers from the cache. If no font opened, LabelOf returns null and drawing does
 * nothing.
 */
#include "engine/window/OverlayText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/window/Gl.h"
#include "engine/window/GlBatch.h"

namespace engine {

namespace {

// Chinese and Latin first, then a Latin-only fallback.
const char* const kFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

}  // namespace

// Takes the first path that opens; if TTF_Init or both paths fail, font_ stays null.
OverlayText::OverlayText(int pointSize) {
  if (!TTF_WasInit() && TTF_Init() != 0) return;
  for (const char* path : kFonts)
    if ((font_ = TTF_OpenFont(path, pointSize))) break;
}

// Deletes GL textures, so the context must outlive this object.
OverlayText::~OverlayText() {
  for (auto& [text, label] : labels_) glDeleteTextures(1, &label.texture);
  if (font_) TTF_CloseFont(font_);
}

// Labels stay cached until destruction, and map growth does not move them, so the returned pointer
// remains valid. A failed render is not cached and is tried again on the next call.
const OverlayText::Label* OverlayText::LabelOf(const std::string& text) {
  if (!font_ || text.empty()) return nullptr;
  auto it = labels_.find(text);
  if (it != labels_.end()) return &it->second;
  // Rendered in white so that one texture serves any colour passed at draw time.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  Label label{0, rgba->w, rgba->h};
  glGenTextures(1, &label.texture);
  glBindTexture(GL_TEXTURE_2D, label.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  SDL_FreeSurface(rgba);
  return &labels_.emplace(text, label).first->second;
}

void OverlayText::DrawCentred(GlBatch& batch, const std::string& text, Vector2 centre, Color color) {
  const Label* l = LabelOf(text);
  if (!l) return;
  const float w = static_cast<float>(l->width), h = static_cast<float>(l->height);
  batch.SetTexture(l->texture);
  // Surface rows run top-down: flip v.
  batch.TexturedRect(Rect(centre.x - w * 0.5f, centre.y - h * 0.5f, w, h), Rect(0, 1, 1, -1), color);
  batch.SetTexture(0);
}

}  // namespace engine
