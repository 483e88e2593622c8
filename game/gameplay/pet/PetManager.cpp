/*
 * Keeps at most one pet bound to the current character. SpawnPet removes the old copy,
 * instantiates the template, hands it the character and shows the model of the outfit's pet item.
 * The on/off setting is read once in Awake and kept, so SpawnPet goes by that stored value.
 */
#include "game/gameplay/pet/PetManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/content/RunwayLayers.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/InventoryUtility.h"
#include "game/gameplay/runner/CharacterManager.h"

namespace pruxa {

void PetManager::Awake() {
  Instance = this;
  petsEnabled_ = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::PETS_ENABLED, true, true);
  engine::Physics::IgnoreLayerCollision(kPetLayer, RunwayLayers::kCharacter);
}

bool PetManager::ArePetsEnabled() {
  if (PetManager* manager = Instance.Get()) return manager->PetsEnabled();
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::PETS_ENABLED, true, true);
}

void PetManager::SpawnPet(const UserActiveGameState& shopState) {
  if (!petsEnabled_) return;
  UserActiveGameState state = shopState;
  const ItemInfo* entry = InventoryUtility::GetItemTypeState(state, ItemType::PET);
  // The old pet goes before the default-pet check, so an outfit without a special pet also clears
  // the one spawned earlier.
  DeletePet();
  if (!entry || entry->itemId == ItemId::DefaultPet) return;
  const engine::Template* tpl = Template.Get();
  if (!tpl) return;  // the reference has logged the missing path
  engine::GameObject* copy = engine::Instantiate(*tpl);
  pet_ = copy->GetComponent<PetController>();
  if (!pet_) return;
  CharacterManager* characters = CharacterManager::Instance.Get();
  pet_->InitializeCharacter(characters ? characters->CurrentCharacter() : nullptr);
  UpdatePetExtensions(*pet_, entry->itemId);
}

void PetManager::DeletePet() {
  PetController* pet = pet_.Get();
  // The reference is cleared before the teardown, so Pet() already returns null while
  // DeinitializeCharacter runs.
  pet_ = nullptr;
  if (!pet) return;
  pet->DeinitializeCharacter();
  engine::Destroy(*pet->gameObject());
}

}  // namespace pruxa
