/*
 * Records which pet the outfit asks for, with the default pet standing in when pets are disabled
 * or the outfit has none.
 */
#include "game/gameplay/PetManager.h"

#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void PetManager::Awake() { ClaimInstance(this, Instance); }

bool PetManager::PetsEnabled() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::PETS_ENABLED, false, true);
}

void PetManager::SpawnPet(const UserActiveGameState& state) {
  pet_ = ItemId::DefaultPet;
  if (!PetsEnabled()) return;
  for (const ItemInfo& info : state.itemInfoList)
    if (info.itemType == ItemType::PET) pet_ = info.itemId;
}

}  // namespace pruxa
