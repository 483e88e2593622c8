#include "game/modes/FashionLeagueManager.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/ui/offers/FashionLeagueOfferUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

void FashionLeagueManager::Awake() { ClaimInstance(this, Instance); }

bool FashionLeagueManager::IsActive() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::FASHION_LEAGUE_ENABLED, false, true);
}

int FashionLeagueManager::GetFirstUnlockLevel() const {
  if (!IsActive()) return -1;
  return RemoteConfigUtility::GetInstance().GetRemoteIntWithKey(RemoteKey::FASHION_LEAGUE_UNLOCK_LEVEL, 0, true);
}

void FashionLeagueManager::ShowFirstLeagueOffer(const std::function<void()>& onComplete) {
  if (auto* offer = UiLocator::GetUi<FashionLeagueOfferUiController>())
    offer->Show(LeagueData, onComplete);
  else if (onComplete)
    onComplete();
}

void FashionLeagueManager::Show(int score, bool useCache) {
  engine::Log::Info(engine::Format("[FashionLeague] Show score {0}, cached board {1}: no league screen yet", score,
                                   useCache ? "yes" : "no"));
}

}  // namespace pruxa
