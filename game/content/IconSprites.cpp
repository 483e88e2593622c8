/*
 * Loads icon sprites by path; LoadIcon registers the sprite table first, so callers need no set-up
 * call.
 */
#include "game/content/IconSprites.h"

#include "engine/assets/Resources.h"
#include "game/content/SpriteContent.h"

namespace pruxa {

void RegisterIconSprites() { RegisterSpriteContent(); }

engine::Sprite* LoadIcon(const char* path) {
  RegisterIconSprites();
  return engine::Resources::Load<engine::Sprite>(path);
}

}  // namespace pruxa
