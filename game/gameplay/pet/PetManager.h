#pragma once
#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/economy/UserActiveGameState.h"
#include "game/gameplay/pet/PetController.h"

namespace pruxa {

// Creates the pet of the outfit for every level and binds it to the new character.
class PetManager : public engine::Component {
  ENGINE_TYPE(PetManager)
 public:
  static constexpr const char* kPetPath = "Pets/Pet";
  // Physics layer of the pet's body, which never pushes the character.
  static constexpr int kPetLayer = 12;

  static inline engine::Ref<PetManager> Instance;

  // Editor data.
  engine::ResRef<engine::Template> Template{kPetPath};

  PetController* Pet() const { return pet_.Get(); }
  bool PetsEnabled() const { return petsEnabled_; }
  // Whether pets are switched on: the manager's value, else the remote setting.
  static bool ArePetsEnabled();

  void Awake() override;

  void SpawnPet(const UserActiveGameState& shopState);
  void DeletePet();
  void UpdatePet(PetController* newPet) { pet_ = newPet; }
  void UpdatePetExtensions(PetController& pet, ItemId itemId) { pet.ShowModel(itemId); }

 private:
  engine::Ref<PetController> pet_;
  bool petsEnabled_ = true;
};

}  // namespace pruxa
