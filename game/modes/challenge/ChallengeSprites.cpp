/*
 * Loads sprites by name from one resource folder and dresses images with them.
 */
#include "game/modes/challenge/ChallengeSprites.h"

#include <string>

#include "engine/assets/Resources.h"

namespace pruxa {

engine::Sprite* ChallengeSprites::Get(std::string_view name) {
  return engine::Resources::Load<engine::Sprite>("Sprites/UI/" + std::string(name));
}

void ChallengeSprites::Apply(engine::Image& image, std::string_view name, engine::Color fallback) {
  engine::Sprite* sprite = Get(name);
  image.SetSprite(sprite);
  // White also removes a fallback colour left by an earlier call.
  image.SetColor(sprite ? engine::Color::White() : fallback);
}

}  // namespace pruxa
