/*
 * Get loads a sprite's picture into a GL texture on first use and answers later calls from a map
 * keyed by path. The map owns the textures, and the destructor deletes them, so the context must
 * still be current then.
 */
#include "engine/window/TextSpriteTextures.h"

#include "engine/core/Log.h"
#include "engine/text/TextSprites.h"
#include "engine/window/Gl.h"
#include "engine/window/UiTexture.h"

namespace engine {

TextSpriteTextures::~TextSpriteTextures() {
  for (auto& [path, texture] : textures_)
    if (texture) glDeleteTextures(1, &texture);
}

unsigned TextSpriteTextures::Get(const TextSprite& sprite) {
  if (sprite.texture.empty()) return 0;
  auto it = textures_.find(sprite.texture);
  if (it != textures_.end()) return it->second;
  // Inserts 0 before reading, so a failed picture is remembered and not read again.
  unsigned& texture = textures_[sprite.texture];
  int w = 0, h = 0;
  const std::vector<uint8_t> pixels = TextSprites::ReadPicture(sprite, &w, &h);
  if (pixels.empty()) {
    Log::Warning("Text sprite picture does not read: " + sprite.texture);
    return 0;
  }
  texture = CreateUiTexture();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return texture;
}

}  // namespace engine
