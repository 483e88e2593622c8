#include "game/shop/showroom/ShopShowroomPetManager.h"

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void ShopShowroomPetManager::Awake() { ClaimInstance(this, Instance); }

void ShopShowroomPetManager::SetExtension(const ItemInfo& petInfo, int useCase) {
  shownPet_ = petInfo.itemId;
  engine::Log::Info(std::string(kTag) + "SetExtension " + engine::EnumName(petInfo.itemId) + " " + std::to_string(useCase));
}

void ShopShowroomPetManager::StopPetSounds() { engine::Log::Info(std::string(kTag) + "StopPetSounds"); }

}  // namespace pruxa
