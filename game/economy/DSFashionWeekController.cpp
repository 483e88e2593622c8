/*
 * Ties a running campaign to its bonus fashion-week level. Level start and completion arrive
 * through the subscriptions, pass IsOwnLevel, then switch the branded ground and report to
 * DSManager. The city comes from the scene instance's tuples, chosen by DSManager's campaign type.
 * The offer and button flags sit in preferences under the type's name, so each campaign type has
 * its own pair.
 */
#include "game/economy/DSFashionWeekController.h"

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnGameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/FashionWeekManager.h"

namespace pruxa {

void DSFashionWeekController::Awake() {
  if (Instance && Instance.Get() != this)
    engine::Log::Warning("A second DSFashionWeekController in the scene is removed; the first one stays.");
  ClaimInstance(this, Instance);
}

void DSFashionWeekController::OnEnable() {
  // Keeps a repeated enable from doubling the handlers and so the events.
  subscriptions_.Clear();
  subscriptions_.Add(GameManager::OnLevelInitialized, [this] { CheckDirectSalesBonusLevel(true); });
  subscriptions_.Add(VurnGameManager::OnLevelComplete, [this] { CheckDirectSalesBonusLevel(false); });
}

void DSFashionWeekController::OnDestroy() {
  // A destroyed duplicate must not clear the reference to the registered instance.
  if (Instance.Get() == this) Instance = nullptr;
}

void DSFashionWeekController::FillLevels(const SerializedLevelList& weekLevels) {
  for (FashionWeekProgressDsTuple& tuple : FashionWeekProgressData) {
    if (!tuple.FashionWeekProgress) continue;
    // No break on a match: of two levels with the same name the last wins. A city without a match
    // keeps its old LevelData.
    for (const SerializedLevel& level : weekLevels.Levels)
      if (level.lName == tuple.LevelName) tuple.FashionWeekProgress->LevelData = level;
  }
}

bool DSFashionWeekController::IsOwnLevel() {
  GameManager* game = GameManager::Instance.Get();
  FashionWeekManager* weeks = FashionWeekManager::Instance.Get();
  const FashionWeekProgress* own = GetFashionWeekProgress();
  return game && game->IsFashionWeekLevel() && weeks && own &&
         weeks->ActiveCustomEventProgress == static_cast<const CustomEventProgress*>(own);
}

void DSFashionWeekController::CheckDirectSalesBonusLevel(bool isInitialize) {
  if (!IsOwnLevel()) return;
  SetBonusLevelBrandingActivity(isInitialize);
  DSManager& campaign = DSManager::GetInstance();
  if (isInitialize) {
    campaign.SendDsEvent("BonusLevelStarted", "");
  } else {
    campaign.SendDsEvent("BonusLevelEnded", "");
    campaign.SendDsEvent("LevelEndWall", "");
  }
}

void DSFashionWeekController::SetSkyBox() {
  if (MapManager* map = MapManager::Instance.Get()) map->SetSkybox(EnvironmentSet.Get());
}

void DSFashionWeekController::SetBonusLevelBrandingActivity(bool state) {
  if (BonusLevelGroundTexture) BonusLevelGroundTexture->SetActive(state);
}

bool DSFashionWeekController::IsDirectSalesBonusLevel(std::string_view cityName) {
  // Lowered first, so "HALLOWEEN" matches too; the literal must stay lower case.
  return engine::Culture::ToLowerInvariant(cityName) == "halloween";
}

FashionWeekProgress* DSFashionWeekController::GetFashionWeekProgress() {
  DSFashionWeekController* self = Instance.Get();
  if (!self) return nullptr;
  const DSType type = DSManager::GetInstance().GetDsType();
  // The first tuple of the type wins. The tuple keeps ownership, and its record may be null.
  for (const FashionWeekProgressDsTuple& tuple : self->FashionWeekProgressData)
    if (tuple.DSType == type) return tuple.FashionWeekProgress.get();
  return nullptr;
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
  // "_played" is left alone, so the button can outlast the offer.
  VurnPrefAdapter::SetInt(engine::EnumName(DSManager::GetInstance().type) + "_offered", 1);
  VurnPrefAdapter::Save();
}

void DSFashionWeekController::DisableButton() {
  const std::string name = engine::EnumName(DSManager::GetInstance().type);
  VurnPrefAdapter::SetInt(name + "_played", 1);
  // A bonus level already played must not be offered afterwards, so this flag is set as well.
  VurnPrefAdapter::SetInt(name + "_offered", 1);
  VurnPrefAdapter::Save();
}

}  // namespace pruxa
