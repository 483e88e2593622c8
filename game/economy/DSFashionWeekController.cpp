#include "game/economy/DSFashionWeekController.h"

#include "engine/text/Culture.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/DSManager.h"
#include "game/modes/FashionWeekManager.h"

namespace pruxa {

bool DSFashionWeekController::IsDirectSalesBonusLevel(std::string_view cityName) {
  return engine::Culture::ToLowerInvariant(cityName) == "halloween";
}

bool DSFashionWeekController::IsDsButtonAvailable() {
  DSManager& ds = DSManager::GetInstance();
  return ds.IsActive() && VurnPrefAdapter::GetInt(engine::EnumName(ds.type) + "_played", 0) == 0;
}

bool DSFashionWeekController::IsDsOfferAvailable() {
  DSManager& ds = DSManager::GetInstance();
  return ds.IsActive() && VurnPrefAdapter::GetInt(engine::EnumName(ds.type) + "_offered", 0) == 0;
}

void DSFashionWeekController::DisableOffer() {
  VurnPrefAdapter::SetInt(engine::EnumName(DSManager::GetInstance().type) + "_offered", 1);
  VurnPrefAdapter::Save();
}

void DSFashionWeekController::DisableButton() {
  const std::string name = engine::EnumName(DSManager::GetInstance().type);
  VurnPrefAdapter::SetInt(name + "_played", 1);
  VurnPrefAdapter::SetInt(name + "_offered", 1);
  VurnPrefAdapter::Save();
}

}  // namespace pruxa
