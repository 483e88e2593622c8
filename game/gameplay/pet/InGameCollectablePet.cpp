/*
 * Lets the character pick up a pet lying in the level and make it her live pet. Initialize sets
 * which pet is shown, contact hands the pet to PetManager and reports the stored id as collected,
 * and ResetObject prepares the pickup for another run. Once the pet is taken, this object destroys
 * itself when disabled.
 */
#include "game/gameplay/pet/InGameCollectablePet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/economy/InGameRewardManager.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/gameplay/pet/PetOfferManager.h"
#include "game/services/TapticVurn.h"

namespace pruxa {

void InGameCollectablePet::Awake() {
  // References that are already set are kept; only empty ones are looked up.
  if (!PetController) PetController = GetComponentInChildren<pruxa::PetController>(true);
  if (!Collider) Collider = GetComponent<engine::Collider>();
  // The pose relative to this object, so a copy placed anywhere by the pool puts its pet back in place.
  if (pruxa::PetController* pet = PetController.Get()) {
    defaultPosition_ = pet->transform()->LocalPosition();
    defaultRotation_ = pet->transform()->LocalRotation();
  }
}

void InGameCollectablePet::OnDisable() {
  // The taken pet is the live pet now: a pooled copy without it must never be handed out again.
  if (petTaken_) engine::Destroy(*gameObject());
}

void InGameCollectablePet::Initialize(ItemId id) {
  // Kept because the reward call at pickup needs the id.
  petId_ = id;
  UpdateExtension(id);
  if (PetOfferManager* offers = PetOfferManager::Instance.Get()) offers->OnPetInitialized();
}

void InGameCollectablePet::UpdateExtension(ItemId itemId) {
  if (pruxa::PetController* pet = PetController.Get()) pet->ShowModel(itemId);
}

void InGameCollectablePet::OnInteracted(Interactor& interactor) {
  pruxa::PetController* pet = PetController.Get();
  // A second contact must not replace the live pet or report the reward again.
  if (petTaken_ || !pet) return;
  TapticVurn::Medium();
  if (engine::Collider* collider = Collider.Get()) collider->SetEnabled(false);
  if (ParticleSpawner* particle = Particle.Get()) particle->StopAndDestroy();

  PetManager* manager = PetManager::Instance.Get();
  // The former pet is retired before the new one is registered, since Pet() is still the old one
  // here. Comparing with pet keeps a pet that is already live from being shut down.
  if (pruxa::PetController* current = manager ? manager->Pet() : nullptr; current && current != pet) {
    current->DeinitializeCharacter();
    current->SetState(PetStates::Idle);
    current->IsActive = false;
    GameManager* game = GameManager::Instance.Get();
    // The old pet leaves its present parent for the game's default one, or for none when there is
    // no GameManager.
    current->transform()->SetParent(game ? game->DefaultParent.Get() : nullptr, true);
  }
  if (manager) manager->UpdatePet(pet);
  pet->InitializeCharacter(interactor.CharacterController());
  pet->SetState(PetStates::Follow);
  // From here on OnDisable destroys this object.
  petTaken_ = true;
  if (InGameRewardManager* rewards = InGameRewardManager::Instance.Get()) rewards->OnPetCollected(petId_);
}

void InGameCollectablePet::ResetObject() {
  if (engine::Collider* collider = Collider.Get()) collider->SetEnabled(true);
  if (ParticleSpawner* particle = Particle.Get()) particle->SpawnAndPlayParticle();
  pruxa::PetController* pet = PetController.Get();
  // The collider and particle are restored even without a pet; only the pose and state need one.
  if (!pet) return;
  pet->SetState(PetStates::Idle);
  pet->transform()->SetLocalPosition(defaultPosition_);
  pet->transform()->SetLocalRotation(defaultRotation_);
}

}  // namespace pruxa
