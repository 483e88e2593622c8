#pragma once
#include "game/gameplay/pet/PetManager.h"

namespace pruxa {

// Template paths of the pet, the collectable pet and the pet-only gem.
struct PetPaths {
  static constexpr const char* kPet = PetManager::kPetPath;
  static constexpr const char* kBrain = "Animators/Pet";
  static constexpr const char* kModelAnimator = "Animators/PetModel";
  static constexpr const char* kShowroomAnimator = "Animators/ShowroomPet";
  static constexpr const char* kCollectablePet = "Level/Collectable/Pet";
  static constexpr const char* kPetGem = "Level/Collectable/PetGem";
};

// Registers the pet (its state machine, a model per pet item), the collectable pet and the pet-only gem.
// Safe to call again.
void RegisterPetContent();

// A model of every pet under `parent`, all hidden, each with its offer pose, its voice and the showroom's poses.
void BuildShowroomPetModels(engine::GameObject& parent);

}  // namespace pruxa
