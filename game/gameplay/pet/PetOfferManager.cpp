/*
 * Ties the offer data to the level events. When a level is initialized, the map's collectable pet
 * is either set up with the next offered pet or switched off; when a level is completed or
 * skipped, the order rotates. petCollected_ links the two steps: OnPetInitialized sets it and
 * PassItem clears it, so a level where it was not set leaves the order alone.
 */
#include "game/gameplay/pet/PetOfferManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/SceneSingleton.h"
#include "game/gameplay/pet/InGameCollectablePet.h"
#include "game/gameplay/pet/PetManager.h"

namespace pruxa {

void PetOfferManager::Awake() {
  // The saved orders are read and possibly rewritten only by the component that wins the instance
  // claim.
  if (ClaimInstance(this, Instance)) dataStore_.Initialize();
}

void PetOfferManager::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &PetOfferManager::CheckCollectablePet);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &PetOfferManager::PassItem);
  subscriptions_.Add(GameManager::OnLevelSkipped, this, &PetOfferManager::PassItem);
}

void PetOfferManager::OnDisable() {
  subscriptions_.Clear();
}

bool PetOfferManager::IsPetOfferLevel(int level) {
  ItemId next = ItemId::DefaultPet;
  // The schedule is asked first because GetNextOfferPet is more than a query: it trims the pet
  // list and saves it.
  return dataStore_.OfferLevels.IsOfferLevel(level) && GetNextOfferPet(next);
}

bool PetOfferManager::HasCollectablePet() const {
  GameManager* game = GameManager::Instance.Get();
  return game && dataStore_.OfferLevels.IsOfferLevel(game->GetLevelPlusOne());
}

bool PetOfferManager::GetNextOfferPet(ItemId& petId) {
  // Trimming first means the front entry is a pet the player has yet to unlock.
  dataStore_.UpdateList();
  if (dataStore_.PetIdList.empty()) {
    petId = ItemId::DefaultPet;
    return false;
  }
  petId = dataStore_.PetIdList.front();
  return true;
}

void PetOfferManager::CheckCollectablePet() {
  MapManager* map = MapManager::Instance.Get();
  engine::Transform* root = map ? map->CurrentMap() : nullptr;
  InGameCollectablePet* pet = root ? root->gameObject()->GetComponentInChildren<InGameCollectablePet>(true) : nullptr;
  if (!pet) return;
  GameManager* game = GameManager::Instance.Get();
  ItemId next = ItemId::DefaultPet;
  // GetNextOfferPet stands last, so the list is trimmed only when the level can really offer a
  // pet, and next is filled before Initialize uses it.
  if (PetManager::ArePetsEnabled() && game && !game->IsCustomEventLevel() && HasCollectablePet() &&
      GetNextOfferPet(next))
    pet->Initialize(next);
  else
    pet->gameObject()->SetActive(false);
}

void PetOfferManager::PassItem() {
  if (!petCollected_) return;
  dataStore_.PassItem();
  // Clearing the flag makes a second event for the same level harmless: the order moves by one
  // pet, not two.
  petCollected_ = false;
}

}  // namespace pruxa
