#include "game/economy/InGameRewardManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/SceneSingleton.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/ui/PetOfferUiController.h"
#include "game/ui/UiLocator.h"

namespace pruxa {

void InGameRewardManager::Awake() { ClaimInstance(this, Instance); }

bool InGameRewardManager::IsLevelInGameRewarded(int) const { return false; }

void InGameRewardManager::ShowOffer(const std::function<void()>& onComplete) {
  const auto next = [onComplete] {
    if (onComplete) onComplete();
  };
  if (!std::exchange(shouldOfferPet_, false)) return next();
  InventoryManager* inventory = InventoryManager::Instance.Get();
  const ItemSerializable* pet = inventory ? inventory->GetItem(currentPet_) : nullptr;
  if (!pet) {
    engine::Log::Error(engine::Format("Pet offer skipped: pet {0} is not in the inventory", engine::EnumName(currentPet_)));
    return next();
  }
  // A watched video never pays a price in gems.
  if (!pet->GetCost().IsCostType(CostType::AD) && !pet->GetCost().IsCostType(CostType::OTHERWITHAD)) {
    engine::Log::Error(engine::Format("Pet offer skipped: pet {0} is not priced in videos", engine::EnumName(currentPet_)));
    return next();
  }
  PetOfferUiController* screen = UiLocator::GetUi<PetOfferUiController>();
  if (!screen) return next();  // the locator has logged it
  screen->Show(currentPet_, next);
}

}  // namespace pruxa
