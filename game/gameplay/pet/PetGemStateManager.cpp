/*
 * Decides, when a level has been initialized, whether its pet gems are shown. It asks in turn
 * whether pets are enabled, whether the user's active pet is other than the default, and whether
 * the level offers a collectable one, then applies the answer to the gems under the current map.
 */
#include "game/gameplay/pet/PetGemStateManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/SceneSingleton.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/gameplay/pet/PetGem.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/gameplay/pet/PetOfferManager.h"

namespace pruxa {

void PetGemStateManager::Awake() { ClaimInstance(this, Instance); }

void PetGemStateManager::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &PetGemStateManager::CheckPetGemState);
}

void PetGemStateManager::OnDisable() { subscriptions_.Clear(); }

void PetGemStateManager::CheckPetGemState() {
  if (!PetManager::ArePetsEnabled()) {
    SetAllPetGemsActive(false);
    return;
  }
  // Stays the default when there is no inventory or no pet entry in it, which leads on to the
  // offer check.
  ItemId pet = ItemId::DefaultPet;
  if (InventoryManager* inventory = InventoryManager::Instance.Get()) {
    UserActiveGameState state = inventory->GetUserActiveGameState();
    if (const ItemInfo* entry = InventoryUtility::GetItemTypeState(state, ItemType::PET)) pet = entry->itemId;
  }
  if (pet != ItemId::DefaultPet) {
    SetAllPetGemsActive(true);
    return;
  }
  PetOfferManager* offers = PetOfferManager::Instance.Get();
  SetAllPetGemsActive(offers && offers->HasCollectablePet());
}

void PetGemStateManager::SetAllPetGemsActive(bool isActive) {
  MapManager* map = MapManager::Instance.Get();
  engine::Transform* root = map ? map->CurrentMap() : nullptr;
  if (!root) return;
  // Inactive objects are searched too; otherwise gems hidden by an earlier check could not be
  // shown again.
  for (PetGem* gem : root->gameObject()->GetComponentsInChildren<PetGem>(true)) gem->gameObject()->SetActive(isActive);
}

}  // namespace pruxa
