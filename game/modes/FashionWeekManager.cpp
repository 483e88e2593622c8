/*
 * Supplies the fashion week variant of the custom events: it loads their records through
 * CustomEventManager, marks them as bonus difficulty and picks the one to play at a given level.
 * When a sales campaign is on offer, its record takes the place of the one found for the level.
 */
#include "game/modes/FashionWeekManager.h"

#include "engine/core/Log.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/DSFashionWeekController.h"

namespace pruxa {

void FashionWeekManager::Awake() { ClaimInstanceLoudly(this, Instance); }

bool FashionWeekManager::IsActive() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::FASHION_WEEK_ENABLED, true, true);
}

void FashionWeekManager::LoadInitialData() {
  if (!IsActive()) {
    engine::Log::Info("Fashion week deactivate, returning.");
    return;
  }
  LoadKind("FashionWeekIndex", "FashionWeekProgress", {8, 16, 28, 38, 46, 56, 64, 74}, {0, 1, 2, 3, 4, 5, 6, 7},
           RemoteKey::FASHION_WEEK_LEVEL_ORDER, RemoteKey::FASHION_WEEK_LEVEL_UNLOCK_LIST);
}

std::shared_ptr<CustomEventProgress> FashionWeekManager::MakeProgress(const CustomEventSo& so) {
  auto record = std::make_shared<FashionWeekProgress>();
  // An asset of another type still gets a record, just with City left at its default.
  if (auto* fw = dynamic_cast<const FashionWeekSo*>(&so)) record->City = fw->City;
  return record;
}

void FashionWeekManager::LoadProgressData() {
  CustomEventManager::LoadProgressData();
  // Set on every load, so a difficulty restored from the save does not survive. It has to precede
  // the save below to be stored too.
  for (const auto& record : CustomEventProgressList) record->_Difficulty = Difficulty::Bonus;
  // Saving here must not overwrite the saved current index with the one not read yet.
  index_ = VurnPrefAdapter::GetInt(CustomEventPrefName, 0);
  SaveData();
}

FashionWeekProgress* FashionWeekManager::GetFashionWeekWithLevel(int level) {
  if (!IsActive()) return nullptr;
  // The cast gives null both for no record and for one of another type. The campaign is considered
  // only after this succeeds, so it cannot open a level that has no fashion week of its own.
  auto* record = dynamic_cast<FashionWeekProgress*>(FirstNotStartedAt(level));
  if (!record) return nullptr;
  // The very campaign record becomes active, so the campaign recognises its own level.
  if (FashionWeekProgress* campaign = DSFashionWeekController::GetFashionWeekProgress();
      campaign && DSFashionWeekController::IsDsOfferAvailable()) {
    SetChallengeData(campaign);
    // Uses the offer up, so the campaign takes over a single level rather than each later one.
    DSFashionWeekController::DisableOffer();
    return campaign;
  }
  SetChallengeData(record);
  return record;
}

// Only asks: unlike GetFashionWeekWithLevel it neither activates a record nor ends the offer.
bool FashionWeekManager::IsDirectSalesOfferLevel(int level) const {
  if (!DSFashionWeekController::IsDsOfferAvailable() || !IsActive()) return false;
  for (const auto& record : CustomEventProgressList)
    if (record && record->UnlockLevel == level) return true;
  return false;
}

}  // namespace pruxa
