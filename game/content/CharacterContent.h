#pragma once
#include "game/gameplay/runner/CharacterManager.h"

namespace pruxa {

// Template paths of the runway character and the shared assets it uses.
struct CharacterPaths {
  static constexpr const char* kCharacter = CharacterManager::kCharacterPath;
  static constexpr const char* kAnimator = "Animators/Character";
  static constexpr const char* kSteeringInput = "Input/SteeringInput";
};

// Registers the character template (a primitive model with heels, ragdoll limbs and sensors), its animator
// controller with a state per character state, its materials and the steering input. Safe to call again.
void RegisterCharacterContent();

}  // namespace pruxa
