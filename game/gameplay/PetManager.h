#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/UserActiveGameState.h"

namespace pruxa {

// The pet beside the character. The pet's body and behaviour come with the runway; until then a spawn only
// records the pet of the outfit.
class PetManager : public engine::Component {
  ENGINE_TYPE(PetManager)
 public:
  static inline engine::Ref<PetManager> Instance;

  void Awake() override;
  static bool PetsEnabled();
  void SpawnPet(const UserActiveGameState& state);
  ItemId SpawnedPet() const { return pet_; }

 private:
  ItemId pet_ = ItemId::DefaultPet;
};

}  // namespace pruxa
