#pragma once

#include <string>
#include <unordered_map>

namespace engine {

struct TextSprite;

// The pictures of rich-text sprite tags: their PNG files read once into GL textures, by path. Needs a current
// GL context.
class TextSpriteTextures {
 public:
  TextSpriteTextures() = default;
  ~TextSpriteTextures();
  TextSpriteTextures(const TextSpriteTextures&) = delete;
  TextSpriteTextures& operator=(const TextSpriteTextures&) = delete;

  // 0 for a sprite without a file or one that does not read (warned once); the texture's rows run top-down.
  unsigned Get(const TextSprite& sprite);

 private:
  std::unordered_map<std::string, unsigned> textures_;
};

}  // namespace engine
